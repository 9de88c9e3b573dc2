"""trippost-fleet: `trippost eval` over many seeds, trip lengths, fault mixes
and settings, in the street grid or a real city, run with Dask.

  trippost-fleet eval --seeds 2000 --set getSignificantlyBigCoef=1.8 --json
  trippost-fleet sweep --seeds 500 --grid getSignificantlyBigCoef=1.4,1.6,1.8 \\
      --minutes 5,10 --out sweep.json --svg sweep.svg
  trippost-fleet eval --city gothenburg --faults burst=2,tunnel --seeds 200

By default a LocalCluster of this machine (one worker process per core, one
thread each) runs the seeds; --scheduler ADDRESS uses an existing cluster and
--serial runs them in this process. Bad input or an unreachable scheduler
gives a one-line message and exit status 2.
"""

import argparse
import itertools
import json
import os
import sys
import time

import razazozovu
from trippost_fleet import chart
from trippost_fleet.figures import reduce_seeds
from trippost_fleet.runner import DaskRunner, SchedulerError, SerialRunner, chunks
from trippost_fleet.settings_text import InputError, parse_assignments, parse_grid
from trippost_fleet.tasks import TripPlan

# Long enough that a task's own cost (milliseconds) is small beside its trips
# (tens of milliseconds each), short enough to spread a few hundred seeds.
DEFAULT_CHUNK = 25
# Runs of more trips than this show Dask's progress bar (on a terminal).
LONG_RUN_TRIPS = 1000


def main(argv=None):
    parser = _parser()
    args = parser.parse_args(argv)
    try:
        return args.command(args)
    except (InputError, SchedulerError) as error:
        print("trippost-fleet: %s" % error, file=sys.stderr)
        return 2


def _parser():
    parser = argparse.ArgumentParser(
        prog="trippost-fleet", description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(required=True, metavar="COMMAND")
    evaluate = commands.add_parser("eval", help="one evaluation over many seeds")
    _common_options(evaluate)
    evaluate.add_argument("--minutes", type=float, default=10.0, help="trip length (10)")
    evaluate.add_argument("--glitches", type=int, default=3,
                          help="spikes per trip in the street grid (3)")
    evaluate.add_argument("--faults", default="mix",
                          help="fault plan: mix, none, or kinds such as burst=2,tunnel (mix)")
    evaluate.add_argument("--json", action="store_true", help="print the report as JSON")
    evaluate.set_defaults(command=_run_eval)

    sweep = commands.add_parser("sweep", help="one evaluation per point of a grid")
    _common_options(sweep)
    sweep.add_argument("--minutes", default="10", help="trip lengths, comma-separated (10)")
    sweep.add_argument("--glitches", default="3",
                       help="spikes per trip in the street grid, comma-separated (3)")
    sweep.add_argument("--faults", action="append", metavar="PLAN",
                       help="a fault plan to sweep (repeatable; mix)")
    sweep.add_argument("--grid", action="append", default=[], metavar="NAME=V1,V2,...",
                       help="values of one setting to sweep (repeatable: every combination)")
    sweep.add_argument("--out", help="write the JSON report here instead of standard output")
    sweep.add_argument("--svg", help="draw precision and recall at every point, FILE")
    sweep.set_defaults(command=_run_sweep)
    return parser


def _common_options(parser):
    parser.add_argument("--seeds", type=int, default=20, help="seeds 1 to N (20)")
    parser.add_argument("--city", default="grid", choices=("grid", "gothenburg"),
                        help="where the trips drive: the street grid or Gothenburg's real "
                             "roads (grid)")
    parser.add_argument("--city-dir", metavar="FOLDER",
                        help="the real city's files (trippost's default folder, where "
                             "scripts/fetch-city.sh leaves them)")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE",
                        help="a setting for every trip, named by its getter (repeatable)")
    parser.add_argument("--no-clean", dest="clean", action="store_false",
                        help="switch the trip cleaning off, as trippost's --no-clean does")
    parser.add_argument("--scheduler", metavar="ADDRESS",
                        help="an existing Dask scheduler, e.g. tcp://10.0.0.5:8786")
    parser.add_argument("--workers", type=int,
                        help="workers of the local cluster (one per core)")
    parser.add_argument("--serial", action="store_true",
                        help="no Dask: every seed in this process")
    parser.add_argument("--chunk", type=int, default=DEFAULT_CHUNK,
                        help="seeds per task (%d)" % DEFAULT_CHUNK)
    parser.add_argument("--progress", action=argparse.BooleanOptionalAction, default=None,
                        help="Dask's progress bar on standard error (default: on long runs "
                             "on a terminal)")
    parser.add_argument("--verbose", action="store_true",
                        help="also the library's log lines, on the workers' standard error")


def _check_counts(args):
    if args.seeds < 1:
        raise InputError("--seeds %d: at least one scenario" % args.seeds)
    if args.chunk < 1:
        raise InputError("--chunk %d: at least one seed per task" % args.chunk)
    if args.workers is not None and args.workers < 1:
        raise InputError("--workers %d: at least one" % args.workers)


def _check_trips(points):
    """Refuses, before any work starts, a city that cannot be loaded or a trip
    length, glitch count or fault plan the simulator refuses."""
    for trip in sorted({trip for trip, _ in points}, key=repr):
        try:
            razazozovu.simulate_drive(1, trip.minutes, trip.glitches, trip.faults, trip.city,
                                      trip.city_dir)
        except ValueError as error:
            raise InputError(str(error)) from None


def _make_runner(args):
    if args.serial:
        return SerialRunner()
    return DaskRunner(scheduler=args.scheduler, workers=args.workers)


def _show_progress(args, trips):
    if args.progress is not None:
        return args.progress
    return trips > LONG_RUN_TRIPS and sys.stderr.isatty()


def _evaluate(runner, args, points):
    """points: [(TripPlan, settings), ...]; one report each, and the run's
    wall time."""
    seeds = list(range(1, args.seeds + 1))
    seed_chunks = chunks(seeds, args.chunk)
    jobs = [(chunk, trip, settings) for trip, settings in points for chunk in seed_chunks]
    start = time.monotonic()
    results = runner.run(jobs, verbose=args.verbose,
                         show_progress=_show_progress(args, len(points) * len(seeds)))
    wall = time.monotonic() - start
    reports = []
    for index, (trip, _) in enumerate(points):
        per_seed = [f for chunk in results[index * len(seed_chunks):(index + 1) * len(seed_chunks)]
                    for f in chunk]
        reports.append(reduce_seeds(per_seed, trip))
    return reports, wall


def _fleet_figures(runner, trips, wall):
    return {"workers": runner.workers, "wallSeconds": wall,
            "tripsPerSecond": trips / wall if wall > 0 else None}


def _run_eval(args):
    _check_counts(args)
    settings = parse_assignments(args.set, args.clean)
    points = [(TripPlan(args.city, args.city_dir, args.faults, args.minutes, args.glitches),
               settings)]
    _check_trips(points)
    runner = _make_runner(args)
    try:
        [report], wall = _evaluate(runner, args, points)
    finally:
        runner.close()
    fleet = _fleet_figures(runner, args.seeds, wall)
    if args.json:
        print(json.dumps(dict(report, fleet=dict(fleet, settings=settings)), indent=2))
    else:
        _print_eval(report, fleet, args)
    return 0


def _print_eval(report, fleet, args):
    def ratio(value, decimals=3):
        return "n/a" if value is None else "%.*f" % (decimals, value)

    def percent(share):
        return "n/a" if share is None else "%.1f %%" % (share * 100)

    def row(label, text):
        print("  %-20s%s" % (label, text))

    faults = report["allFaults"]
    shape = report["routeShape"]
    print("trippost-fleet eval: %d trips (seeds 1 to %d) in %s, %g minutes, faults %s"
          % (args.seeds, args.seeds, args.city, args.minutes, args.faults))
    row("removed points", "%d: %d fault points, %d good points (by distance %d, by turns %d)"
        % (report["removed"], faults["removed"], report["removedGood"],
           report["byDistance"]["removed"], report["byTurns"]["removed"]))
    row("precision", ratio(report["precision"]) + "  (removed points that were faults)")
    row("recall", ratio(report["recall"]) + "  (important fault points that were removed)")
    for kind, figures in report["byFault"].items():
        row("  " + kind, "%d faults, %d points, %d removed, %d left, precision %s, recall %s"
            % (figures["faults"], figures["points"], figures["removed"],
               figures["pointsLeft"], ratio(figures["precision"]), ratio(figures["recall"])))
    row("route length", "error %s mean, %s worst (seed %d)"
        % (percent(report["routeLengthError"]["mean"]),
           percent(report["routeLengthError"]["worst"]), report["routeLengthError"]["worstSeed"]))
    row("route shape", "both at least 95 %% in %s of the trips"
        % percent(shape["tripsBothAtLeast95"]))
    row("failed trips", "%d%s" % (report["tripsWithErrors"],
                                  ", first: " + report["firstError"]
                                  if report["firstError"] else ""))
    row("uncovered trips", str(report["uncoveredTrips"]))
    row("requests per trip", "%s  (fewest %d, most %d)"
        % (ratio(report["requestsPerTrip"], 2), report["fewestRequests"],
           report["mostRequests"]))
    row("fleet", "%d workers, %.1f s, %.1f trips per second"
        % (fleet["workers"], fleet["wallSeconds"], fleet["tripsPerSecond"] or 0.0))


def _sweep_points(args):
    try:
        minutes = [float(v) for v in args.minutes.split(",")]
        glitches = [int(v) for v in args.glitches.split(",")]
    except ValueError as error:
        raise InputError("--minutes/--glitches: %s" % error) from None
    fixed = parse_assignments(args.set, args.clean)
    grid = parse_grid(args.grid)
    names = [name for name, _ in grid]
    points = []
    for faults, m, g, values in itertools.product(args.faults or ["mix"], minutes, glitches,
                                                  itertools.product(*[v for _, v in grid])):
        points.append((TripPlan(args.city, args.city_dir, faults, m, g),
                       dict(fixed, **dict(zip(names, values)))))
    return points, names


def _label(trip, settings, names, vary_trips):
    parts = ["%s=%s" % (name, _text(settings[name])) for name in names]
    if vary_trips or not parts:
        parts = ["%g min" % trip.minutes, "%d gl" % trip.glitches, trip.faults] + parts
    return ", ".join(parts)


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return "%g" % value if isinstance(value, float) else str(value)


def _run_sweep(args):
    _check_counts(args)
    points, names = _sweep_points(args)
    _check_trips(points)
    runner = _make_runner(args)
    try:
        reports, wall = _evaluate(runner, args, points)
    finally:
        runner.close()
    vary_trips = len({trip for trip, _ in points}) > 1
    results = []
    for (trip, settings), report in zip(points, reports):
        results.append({"label": _label(trip, settings, names, vary_trips),
                        "city": trip.city, "minutes": trip.minutes, "glitches": trip.glitches,
                        "faults": trip.faults, "settings": settings, "figures": report})
    document = {"seeds": args.seeds, "points": results,
                "fleet": _fleet_figures(runner, args.seeds * len(points), wall)}
    text = json.dumps(document, indent=2) + "\n"
    _write_or_print(args.out, text)
    if args.svg:
        _write_or_print(args.svg, chart.sweep_svg(results, args.seeds))
    return 0


def _write_or_print(path, text):
    if not path:
        sys.stdout.write(text)
        return
    try:
        with open(path + ".part", "w", encoding="utf-8") as out:
            out.write(text)
        os.replace(path + ".part", path)
    except OSError as error:
        raise InputError("%s: %s" % (path, error.strerror)) from None

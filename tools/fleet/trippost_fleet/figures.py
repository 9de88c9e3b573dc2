"""The figures of `trippost eval`, summed from the figures of single seeds.

Seeds are summed in ascending order, as trippost sums them, so that every
figure, the floating ones too, comes out identical for the same seeds and
settings.
"""

TALLIES = ("glitches", "importantGlitches", "removed", "removedGlitches",
           "removedByDistance", "glitchesByDistance", "removedByTurns",
           "glitchesByTurns", "uncoveredTrips", "glitchesLeft")

# Measured, not computed: they differ from run to run.
TIMINGS = ("libraryMillisecondsPerTrip", "loopMillisecondsPerTrip")


def _ratio(part, whole):
    return None if whole == 0 else part / whole


def reduce_seeds(per_seed, minutes, glitches_per_trip):
    """The report `trippost eval --json` prints, from evaluate_seed results."""
    if not per_seed:
        raise ValueError("no seed to reduce")
    ordered = sorted(per_seed, key=lambda figures: figures["seed"])
    total = dict.fromkeys(TALLIES, 0)
    trips = requests = trips_with_errors = 0
    length_error_sum = worst_length_error = 0.0
    facade_seconds = loop_seconds = 0.0
    for figures in ordered:
        for key in TALLIES:
            total[key] += figures[key]
        trips += figures["trips"]
        length_error_sum += figures["lengthErrorSum"]
        worst_length_error = max(worst_length_error, figures["worstLengthError"])
        requests += figures["requests"]
        facade_seconds += figures["facadeSeconds"]
        loop_seconds += figures["loopSeconds"]
        trips_with_errors += 1 if figures["errors"] else 0
    count = len(ordered)
    return {
        "scenarios": count,
        "minutes": minutes,
        "glitchesPerTrip": glitches_per_trip,
        "glitches": total["glitches"],
        "importantGlitches": total["importantGlitches"],
        "removed": total["removed"],
        "removedGlitches": total["removedGlitches"],
        "precision": _ratio(total["removedGlitches"], total["removed"]),
        "recall": _ratio(total["removedGlitches"], total["importantGlitches"]),
        "byDistance": _by_refinement(total, "removedByDistance", "glitchesByDistance"),
        "byTurns": _by_refinement(total, "removedByTurns", "glitchesByTurns"),
        "requestsPerTrip": requests / count,
        "fewestRequests": min(f["requests"] for f in ordered),
        "mostRequests": max(f["requests"] for f in ordered),
        "libraryMillisecondsPerTrip": facade_seconds * 1000.0 / count,
        "loopMillisecondsPerTrip": loop_seconds * 1000.0 / count,
        "tripsWithErrors": trips_with_errors,
        "uncoveredTrips": total["uncoveredTrips"],
        "routeLengthError": {
            "mean": 0.0 if trips == 0 else length_error_sum / trips,
            "worst": worst_length_error,
        },
        "glitchesLeft": total["glitchesLeft"],
    }


def _by_refinement(total, removed_key, glitches_key):
    return {
        "removed": total[removed_key],
        "glitches": total[glitches_key],
        "precision": _ratio(total[glitches_key], total[removed_key]),
        "recall": _ratio(total[glitches_key], total["importantGlitches"]),
    }


def first_error(per_seed):
    """'seed N: message' of the lowest seed with a facade error, or None."""
    for figures in sorted(per_seed, key=lambda f: f["seed"]):
        if figures["errors"]:
            return "seed %d: %s" % (figures["seed"], figures["errors"][0])
    return None

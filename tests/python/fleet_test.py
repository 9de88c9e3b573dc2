"""trippost-fleet gives the figures of `trippost eval`: serially, on a
LocalCluster of two workers, point by point in a sweep, with other fault
plans and in a real city (the committed clip); a scheduler it cannot reach is
a one-line error with exit status 2."""

import json
import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

FLEET = os.environ["RAZ_TRIPPOST_FLEET"]
TRIPPOST = os.environ["RAZ_TRIPPOST"]
CLIP_CITY = os.environ["RAZ_CLIP_CITY"]
SEEDS = "20"
# Measured, not computed: they differ from run to run.
TIMINGS = ("libraryMillisecondsPerTrip", "directionsMillisecondsPerTrip")


def run(command):
    return subprocess.run(command, capture_output=True, text=True, timeout=300)


def figures_of(report):
    return {k: v for k, v in report.items() if k not in TIMINGS + ("fleet",)}


def trippost_eval(*settings, trips=("--seeds", SEEDS)):
    sets = [a for s in settings for a in ("--set", s)]
    done = run([TRIPPOST, "eval", "--json"] + list(trips) + sets)
    assert done.returncode == 0, done.stderr
    return figures_of(json.loads(done.stdout))


def fleet(*arguments):
    done = run([FLEET] + list(arguments))
    assert done.returncode == 0, done.stderr
    return done.stdout


class FleetEqualsTrippost(unittest.TestCase):
    def test_eval_serial_and_on_two_workers(self):
        expected = trippost_eval()
        serial = json.loads(fleet("eval", "--seeds", SEEDS, "--serial", "--json"))
        cluster = json.loads(fleet("eval", "--seeds", SEEDS, "--workers", "2", "--chunk", "3",
                                   "--json"))
        self.assertEqual(figures_of(serial), expected)
        self.assertEqual(figures_of(cluster), expected)
        self.assertEqual(cluster["fleet"]["workers"], 2)

    def test_other_cities_and_fault_plans(self):
        cases = [
            ("--seeds", "6", "--faults", "spike=2"),
            ("--seeds", "6", "--faults", "spike=2", "--no-clean"),
            ("--seeds", "6", "--faults", "none", "--minutes", "4"),
            ("--city", "gothenburg", "--city-dir", CLIP_CITY, "--seeds", "4", "--minutes", "3",
             "--faults", "burst=2,barrier,drift,coldstart"),
        ]
        for trips in cases:
            with self.subTest(trips=trips):
                expected = trippost_eval(trips=trips)
                cluster = json.loads(fleet("eval", "--workers", "2", "--chunk", "1", "--json",
                                           *trips))
                self.assertEqual(figures_of(cluster), expected)

    def test_sweep_points_equal_trippost_with_their_settings(self):
        with tempfile.TemporaryDirectory() as folder:
            svg = os.path.join(folder, "sweep.svg")
            report = json.loads(fleet(
                "sweep", "--seeds", SEEDS, "--workers", "2",
                "--grid", "getSignificantlyBigCoef=1.3,2.0", "--set", "isBurstCleaning=true",
                "--svg", svg))
            chart = ElementTree.parse(svg).getroot()
        # Cleaning is on unless --no-clean, as in trippost.
        cleaning = {"isBurstCleaning": True, "isSpeedCleaning": True, "isStopDriftCleaning": True}
        self.assertEqual([p["settings"] for p in report["points"]],
                         [dict(cleaning, getSignificantlyBigCoef=1.3),
                          dict(cleaning, getSignificantlyBigCoef=2.0)])
        for point in report["points"]:
            with self.subTest(point=point["label"]):
                expected = trippost_eval("isBurstCleaning=true", "getSignificantlyBigCoef=%s"
                                         % point["settings"]["getSignificantlyBigCoef"])
                self.assertEqual(figures_of(point["figures"]), expected)
        self.assertNotEqual(report["points"][0]["figures"], report["points"][1]["figures"])
        self.assertEqual(chart.tag, "{http://www.w3.org/2000/svg}svg")


class FleetRefuses(unittest.TestCase):
    def test_bad_input_is_one_line_and_exit_status_2(self):
        cases = [
            (["eval", "--scheduler", "tcp://127.0.0.1:9", "--seeds", "2"],
             "cannot reach the Dask scheduler at tcp://127.0.0.1:9"),
            (["eval", "--scheduler", "nonsense://nowhere", "--seeds", "2"],
             "cannot reach the Dask scheduler at nonsense://nowhere"),
            (["eval", "--serial", "--set", "getNoSuchThing=1"], "no setting named getNoSuchThing"),
            (["sweep", "--serial", "--grid", "getMaxRequestCount=3,x"], "getMaxRequestCount=x"),
            (["sweep", "--workers", "1", "--minutes", "5,0"], "cannot simulate that trip"),
            (["eval", "--serial", "--faults", "hail"], "cannot simulate that trip"),
            (["eval", "--serial", "--city", "gothenburg", "--city-dir", "/nonexistent"],
             "no Gothenburg roads in /nonexistent"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                done = run([FLEET] + arguments)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, "")
                lines = done.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                self.assertTrue(lines[0].startswith("trippost-fleet: "), lines[0])
                self.assertIn(message, lines[0])


if __name__ == "__main__":
    unittest.main()

"""The razazozovu module answers as the C++ library does.

LibraryReference (C++) runs a few trips through the library and prints what
it gave and got; the same inputs go through the module here.
"""

import json
import math
import os
import pickle
import subprocess
import unittest

import razazozovu as raz


def reference():
    output = subprocess.run([os.environ["RAZ_LIBRARY_REFERENCE"]], check=True,
                            capture_output=True, text=True).stdout
    return json.loads(output)


def points_of(rows):
    return [raz.RoadEventPoint(lat=lat, lng=lng, time=time, speed=speed,
                               mtype=raz.PointType(kind))
            for lat, lng, time, speed, kind in rows]


def requests_rows(requests):
    return [[[p.lat, p.lng, p.speed] for p in request] for request in requests]


def error_of(facade):
    return [facade.has_error(), facade.error_message()]


# What LibraryReference chose and gave the loop; the rest of its record is
# what the loop answered.
LOOP_INPUTS = ("legDistances", "bypassDistances", "turnDistances", "turnScores")


def facade_run(points, expected):
    """The loop LibraryReference runs, with the distances it chose."""
    run = {}
    facade = raz.ListImportantPointsInterface.get()
    facade.set_road_event_points(points)
    run["importantIndices"] = facade.get_important_point_indices()
    run["droppedIndices"] = facade.get_dropped_point_indices()
    requests = facade.get_important_points()
    run["requests"] = requests_rows(requests)
    bypasses = facade.get_points_of_suspected_distances(expected["legDistances"])
    run["bypasses"] = requests_rows(bypasses)
    run["suspectedError"] = error_of(facade)
    run["removedByDistance"] = facade.refine_road_event_points(expected["bypassDistances"])
    run["refineError"] = error_of(facade)
    run["removedByTurns"] = facade.refine_points_with_turn_filter(
        expected["turnDistances"], expected["turnScores"])
    run["turnError"] = error_of(facade)
    run["finalIndices"] = facade.get_important_point_indices()
    run["shortTurnsResult"] = facade.refine_points_with_turn_filter(
        expected["turnDistances"], expected["turnScores"][:-1])
    run["shortTurnsError"] = error_of(facade)
    run["noDistancesResult"] = requests_rows(facade.get_points_of_suspected_distances([]))
    run["noDistancesError"] = error_of(facade)
    # The trip comes back as it was given.
    assert facade.get_road_event_points() == points
    return run


def classify(points, expected_fixes):
    results = raz.TransportationClassifierInterface.get().classify(
        points, raz.TransportationParams(expectedGPSPointCount=expected_fixes))
    return [[int(r.type), r.confidence] for r in results]


class ModuleMatchesLibrary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        raz.set_log_enabled(False)
        cls.reference = reference()

    def test_facade_loop_and_classifier_on_simulated_trips(self):
        for trip in self.reference["trips"]:
            with self.subTest(cleaning=trip["cleaning"]):
                points = points_of(trip["points"])
                cleaning = {"isBurstCleaning": trip["cleaning"],
                            "isSpeedCleaning": trip["cleaning"],
                            "isStopDriftCleaning": trip["cleaning"]}
                with raz.settings_scope(cleaning):
                    run = facade_run(points, trip["facade"])
                    classes = classify(points, trip["expectedFixes"])
                answers = {key: value for key, value in trip["facade"].items()
                           if key not in LOOP_INPUTS}
                self.assertEqual(run, answers)
                self.assertEqual(classes, trip["classifier"])

    def test_the_cases_exercise_what_they_compare(self):
        plain, cleaned = self.reference["trips"]
        self.assertEqual(plain["facade"]["droppedIndices"], [])
        self.assertNotEqual(cleaned["facade"]["droppedIndices"], [])
        self.assertTrue(any(t["facade"]["removedByDistance"] for t in self.reference["trips"]))
        for trip in self.reference["trips"]:
            self.assertEqual(trip["facade"]["suspectedError"], [False, ""])
            self.assertTrue(trip["facade"]["shortTurnsError"][0])
            self.assertTrue(trip["facade"]["noDistancesError"][0])
        self.assertGreater(self.reference["flight"]["classifier"][1][1], 0.0)

    def test_simulated_drives(self):
        for trip in self.reference["trips"]:
            with self.subTest(seed=trip["seed"]):
                drive = raz.simulate_drive(trip["seed"], 10.0, 3)
                self.assertEqual(drive["points"], points_of(trip["points"]))
                self.assertEqual(drive["gpsFixCount"], trip["expectedFixes"])
                self.assertEqual(len(drive["glitches"]), 3)

    def test_classifier_on_a_flight(self):
        flight = self.reference["flight"]
        self.assertEqual(classify(points_of(flight["points"]), flight["expectedFixes"]),
                         flight["classifier"])

    def test_score_tracker(self):
        expected = self.reference["score"]
        score = raz.TripScoreInterface.get()
        score.reset(1000, 57.70, 11.97)
        levels = [raz.report_driving_event(new_period, magnitude, kind)
                  for new_period, magnitude, kind in expected["events"]]
        score.calc_score(1801000, 1802000, 57.72, 11.99)
        message = score.get_latest_score_msg()
        self.assertEqual(levels, expected["levels"])
        self.assertEqual(list(message.__getstate__()), expected["score"])
        self.assertEqual(pickle.loads(pickle.dumps(message)), message)


class RecordsAndErrors(unittest.TestCase):
    def test_records_are_values(self):
        point = raz.RoadEventPoint(lat=57.7, lng=11.9, time=5, speed=3.5,
                                   mtype=raz.PointType.CORNERING)
        self.assertEqual(pickle.loads(pickle.dumps(point)), point)
        self.assertNotEqual(raz.RoadEventPoint(lat=57.7), point)
        self.assertEqual(repr(raz.LatLng(lat=1.5, lng=2.0)), "LatLng(lat=1.5, lng=2.0, speed=0.0)")
        self.assertEqual(pickle.loads(pickle.dumps(raz.TransportationType.PLANE)),
                         raz.TransportationType.PLANE)

    def test_bad_values_raise(self):
        cases = [
            (lambda: raz.apply_settings({"getNoSuchThing": 1}), KeyError),
            (lambda: raz.apply_settings({"getMaxRequestCount": 1.5}), TypeError),
            (lambda: raz.apply_settings({"getMaxRequestCount": 2 ** 31}), ValueError),
            (lambda: raz.apply_settings({"isDebugMode": 1}), TypeError),
            (lambda: raz.apply_settings({"getMotionActivity": "BICYCLE"}), ValueError),
            (lambda: raz.TripDirectionSettings.setMinSpeed("fast"), TypeError),
            (lambda: raz.evaluate_trip(1, minutes=0.0), ValueError),
            (lambda: raz.evaluate_trip(1, faults="hail"), ValueError),
            (lambda: raz.evaluate_trip(1, city="paris"), ValueError),
            (lambda: raz.evaluate_trip(1, city="gothenburg", city_dir="/nonexistent"),
             ValueError),
            (lambda: raz.ListImportantPointsInterface.get().set_road_event_points([1, 2]),
             TypeError),
        ]
        before = raz.settings()
        for call, error in cases:
            with self.subTest(error=error.__name__):
                self.assertRaises(error, call)
        self.assertEqual(raz.settings(), before)

    def test_settings_by_name_and_by_accessor_agree(self):
        with raz.settings_scope({"getSignificantlyBigCoef": 2.25,
                                 "getMotionActivity": "SUBWAY"}):
            self.assertEqual(raz.TripDirectionSettings.getSignificantlyBigCoef(), 2.25)
            self.assertEqual(raz.ZudediZaradSettings.getMotionActivity(),
                             raz.TransportationType.SUBWAY)
        self.assertEqual(raz.settings()["getSignificantlyBigCoef"], 1.6)
        self.assertEqual(set(raz.settings()), set(raz.setting_types()))
        self.assertTrue(math.isfinite(raz.settings()["getMinConfidenceThreshold"]))


if __name__ == "__main__":
    unittest.main()

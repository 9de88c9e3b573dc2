"""Threads that evaluate with different settings each get their own figures:
evaluate_trip applies its settings under the module's lock for its own
duration and puts the previous ones back."""

import threading
import unittest

import razazozovu as raz

SEEDS = range(1, 7)
CLEANING = {"isBurstCleaning": True, "isSpeedCleaning": True, "isStopDriftCleaning": True}
LOOSE = {"getSignificantlyBigCoef": 1.2, "getMaxRequestCount": 5}
# Measured, not computed.
TIMINGS = ("librarySeconds", "directionsSeconds")


def figures(settings):
    return [{k: v for k, v in raz.evaluate_trip(seed, settings=settings).items()
             if k not in TIMINGS} for seed in SEEDS]


class SettingsPerCall(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        raz.set_log_enabled(False)
        cls.alone = {name: figures(settings)
                     for name, settings in (("cleaning", CLEANING), ("loose", LOOSE))}

    def test_the_two_settings_give_different_figures(self):
        self.assertNotEqual(self.alone["cleaning"], self.alone["loose"])

    def test_two_threads_each_get_their_own_figures(self):
        before = raz.settings()
        got = {"cleaning": [], "loose": []}
        failures = []

        def work(name, settings):
            try:
                for _ in range(3):
                    got[name].append(figures(settings))
            except Exception as error:  # reported below, on the main thread
                failures.append(error)

        threads = [threading.Thread(target=work, args=("cleaning", CLEANING)),
                   threading.Thread(target=work, args=("loose", LOOSE))]
        for thread in threads:
            thread.start()
        # A third party changes settings meanwhile, inside a scope of its own.
        for _ in range(20):
            with raz.settings_scope({"getMaxRequestCount": 2, "isBurstCleaning": False}):
                pass
        for thread in threads:
            thread.join()
        self.assertEqual(failures, [])
        for name in got:
            self.assertEqual(got[name], [self.alone[name]] * 3, name)
        self.assertEqual(raz.settings(), before)


if __name__ == "__main__":
    unittest.main()

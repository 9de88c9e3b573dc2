"""The work a Dask worker does: a chunk of seeds with one set of settings.

Each call applies its settings for its own duration only (evaluate_trip holds
the module's lock meanwhile), so tasks never see each other's settings, even
on a worker with several threads. The module keeps a real city loaded for the
whole life of the worker's process: only a worker's first task loads it.
"""

from collections import namedtuple

import razazozovu

# What every seed of a run simulates: as trippost eval's --city, --city-dir,
# --faults, --minutes and --glitches.
TripPlan = namedtuple("TripPlan", "city city_dir faults minutes glitches")


def evaluate_chunk(seeds, trip, settings, verbose=False):
    """evaluate_trip for every seed of the chunk, in order."""
    razazozovu.set_log_enabled(verbose)
    return [razazozovu.evaluate_trip(seed, trip.minutes, trip.glitches, trip.faults,
                                     trip.city, trip.city_dir, settings)
            for seed in seeds]

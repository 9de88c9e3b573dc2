"""The report of `trippost eval --json`, from the figures of single trips.

The module's summarize adds the trips up as trippost does; they go to it in
ascending seed order, as trippost runs them, so that every figure, the
floating ones too, comes out identical for the same seeds and settings.
"""

import razazozovu


def reduce_seeds(per_seed, trip):
    """trip: the TripPlan the seeds ran with."""
    if not per_seed:
        raise ValueError("no seed to reduce")
    ordered = sorted(per_seed, key=lambda figures: figures["seed"])
    report = razazozovu.summarize(ordered)
    report.update(city=trip.city, minutes=trip.minutes, faults=trip.faults,
                  glitchesPerTrip=trip.glitches)
    return report

"""The work a Dask worker does: a chunk of seeds with one set of settings.

Each call applies its settings for its own duration only (evaluate_seed holds
the module's lock meanwhile), so tasks never see each other's settings, even
on a worker with several threads.
"""

import razazozovu


def evaluate_chunk(seeds, minutes, glitches, settings, verbose=False):
    """evaluate_seed for every seed of the chunk, in order."""
    razazozovu.set_log_enabled(verbose)
    return [razazozovu.evaluate_seed(seed, minutes, glitches, settings)
            for seed in seeds]

"""trippost-fleet: `trippost eval` over many seeds and settings, run with Dask."""

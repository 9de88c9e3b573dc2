"""Runs chunks of seeds: in this process, or as Dask tasks on a LocalCluster
of this machine or on an existing cluster."""

import contextlib
import os
import sys

from trippost_fleet.tasks import evaluate_chunk


class SchedulerError(Exception):
    """The Dask scheduler could not be reached."""


def chunks(seeds, size):
    return [seeds[i:i + size] for i in range(0, len(seeds), size)]


class SerialRunner:
    """Every chunk in this process, one after the other."""

    workers = 1

    def run(self, jobs, verbose=False, show_progress=False):
        return [evaluate_chunk(*job, verbose=verbose) for job in jobs]

    def close(self):
        pass


class DaskRunner:
    """Every chunk as a task of a Dask cluster; results come back in job order."""

    def __init__(self, scheduler=None, workers=None, timeout=10):
        # Imported here: the serial runner needs no Dask.
        from dask.distributed import Client, LocalCluster
        self._cluster = None
        if scheduler:
            try:
                self._client = Client(scheduler, timeout=timeout)
            except Exception as error:  # address, connection and timeout errors alike
                raise SchedulerError("cannot reach the Dask scheduler at %s: %s"
                                     % (scheduler, _one_line(error))) from None
        else:
            self._cluster = LocalCluster(n_workers=workers or os.cpu_count() or 1,
                                         threads_per_worker=1, processes=True,
                                         dashboard_address=None)
            self._client = Client(self._cluster)
        self.workers = len(self._client.scheduler_info()["workers"])

    def run(self, jobs, verbose=False, show_progress=False):
        futures = [self._client.submit(evaluate_chunk, *job, verbose=verbose, pure=False)
                   for job in jobs]
        if show_progress:
            from dask.distributed import progress
            # Dask draws its bar on standard output; keep that for the report.
            with contextlib.redirect_stdout(sys.stderr):
                progress(futures)
            sys.stderr.write("\n")
        return self._client.gather(futures)

    def close(self):
        self._client.close()
        if self._cluster is not None:
            self._cluster.close()


def _one_line(error):
    text = str(error).strip() or type(error).__name__
    return " ".join(text.split())

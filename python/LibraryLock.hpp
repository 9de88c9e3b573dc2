// The one lock of the Python module. The library's settings, its score
// tracker and the distance calculator all facades share are process-wide and
// unsynchronised, so every call into the library runs under this lock, with
// the GIL released: other Python threads (a Dask worker's own, say) go on,
// while library calls of one process run one at a time. Parallel work takes
// processes (Dask workers of one thread each).
//
// The lock is recursive: a thread inside a settings scope may call into the
// library again.
#pragma once

#include <pybind11/pybind11.h>

#include <mutex>
#include <utility>

namespace razpy {

std::recursive_mutex& libraryMutex();

// Runs `work` under the library lock with the GIL released; `work` must not
// touch Python objects.
template <typename Work>
auto underLibraryLock(Work&& work) {
  pybind11::gil_scoped_release release;
  const std::lock_guard<std::recursive_mutex> lock(libraryMutex());
  return std::forward<Work>(work)();
}

}  // namespace razpy

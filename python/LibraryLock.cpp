/*
 * Creates the module's single recursive mutex on first use and returns it.
 */
#include "LibraryLock.hpp"

namespace razpy {

std::recursive_mutex& libraryMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace razpy

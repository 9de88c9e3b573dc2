// The cities the module's trips drive in, loaded once per process: the
// street grid, or a real city's roads and router from its folder, as trippost
// eval chooses them with --city and --city-dir. A Dask worker keeps its city
// for every task it runs.
#pragma once

#include <string>

#include "CityChoice.hpp"

namespace razpy {

// The loaded city; the first call for a (city, folder) pair loads it. An
// empty folder is trippost's default one. Call it under the library lock.
// Throws trippost::InputError for an unknown city or missing or broken files.
const trippost::CityChoice& loadedCity(const std::string& city, const std::string& directory);

}  // namespace razpy

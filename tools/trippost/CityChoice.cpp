/*
 * Turns the city options into a loaded city. The grid needs no files and leaves city_ null with a
 * default TripWorld. Gothenburg loads its road files into a RoadCity, and the world is built over
 * that city. Loading and simulation failures are rethrown as InputError, so they reach the user as
 * faults in their input.
 */
#include "CityChoice.hpp"

#include <filesystem>
#include <stdexcept>

#include "InputError.hpp"

namespace trippost {

namespace {

std::unique_ptr<sim::RoadCity> loadCity(const CityOptions& options) {
  // The grid is checked first, so its directory is never looked at.
  if (options.city == "grid") return nullptr;
  if (options.city != "gothenburg")
    throw InputError("--city " + options.city + ": the cities are grid and gothenburg");
  const sim::RoadCityFiles files = sim::gothenburgFiles(options.directory);
  if (!std::filesystem::exists(files.roads)) {
    throw InputError("no Gothenburg roads in " + options.directory +
                     ": run scripts/fetch-city.sh (or use --city grid)");
  }
  try {
    return std::make_unique<sim::RoadCity>(files);
  } catch (const std::runtime_error& e) {
    throw InputError(std::string(e.what()) + " (run scripts/fetch-city.sh)");
  }
}

}  // namespace

std::string defaultCityDirectory() { return TRIPPOST_CITY_DIR; }

CityChoice::CityChoice(const CityOptions& options)
    : city_(loadCity(options)), world_(city_ ? sim::TripWorld(*city_) : sim::TripWorld()) {}

sim::SimulatedTrip CityChoice::makeTrip(const sim::TripSettings& settings, uint64_t seed) const {
  try {
    return world_.makeTrip(settings, seed);
  } catch (const std::invalid_argument& e) {
    throw InputError(std::string("cannot simulate that trip: ") + e.what());
  }
}

}  // namespace trippost

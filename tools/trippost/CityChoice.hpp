// --city, --city-dir and --faults: which city the simulated trips drive in
// (the street grid or Gothenburg's real roads, which scripts/fetch-city.sh
// fetches once) and which GPS faults they get.
#pragma once

#include <memory>
#include <string>

#include "sim/RoadCity.hpp"
#include "sim/TripWorld.hpp"

namespace trippost {

struct CityOptions {
  std::string city;       // "grid" or "gothenburg"
  std::string directory;  // the real city's files (roads.geojson, gothenburg-*.mem)
  std::string faults = "mix";
};

// Where scripts/fetch-city.sh leaves the real city in this source tree.
std::string defaultCityDirectory();

// The chosen city, loaded: the street grid, or the real city's roads and router.
class CityChoice {
 public:
  // Throws InputError for an unknown city or a real city whose files are
  // missing or broken (the message names scripts/fetch-city.sh).
  explicit CityChoice(const CityOptions& options);
  CityChoice(const CityChoice&) = delete;
  CityChoice& operator=(const CityChoice&) = delete;

  const sim::TripWorld& world() const { return world_; }
  const sim::RoadCity* realCity() const { return city_.get(); }
  // The simulation settings with the chosen faults; InputError when they
  // cannot be simulated.
  sim::SimulatedTrip makeTrip(const sim::TripSettings& settings, uint64_t seed) const;

 private:
  std::unique_ptr<sim::RoadCity> city_;
  sim::TripWorld world_;
};

}  // namespace trippost

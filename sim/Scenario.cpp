#include "Scenario.hpp"

namespace sim {

Scenario makeScenario(const ScenarioParams& params) {
  CityParams cityParams;
  cityParams.seed = params.seed;
  City city = buildCity(cityParams);
  DriveParams driveParams;
  driveParams.seed = params.seed;
  driveParams.minutes = params.minutes;
  driveParams.glitches = params.glitches;
  Drive drive = simulateDrive(city, driveParams);
  return {params, std::move(city), std::move(drive)};
}

// Seed 4: one of its glitches becomes an important point and its detour is
// found and removed by distance, the loop's whole story in ten minutes.
ScenarioParams defaultScenarioParams() { return {4, 10.0, 3}; }

}  // namespace sim

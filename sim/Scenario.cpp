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

ScenarioParams defaultScenarioParams() { return {1, 10.0, 3}; }

}  // namespace sim

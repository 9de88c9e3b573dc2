// A trip scenario: a city and one drive through it, both made from one seed.
//
// The embedded default is the scenario the demonstration runs when it is
// given no option.
#pragma once

#include <cstdint>

#include "CityGrid.hpp"
#include "Drive.hpp"

namespace sim {

struct ScenarioParams {
  uint64_t seed = 1;
  double minutes = 10.0;
  int glitches = 3;
};

struct Scenario {
  ScenarioParams params;
  City city;
  Drive drive;
};

// Throws std::invalid_argument for a trip length or glitch count that
// simulateDrive refuses.
Scenario makeScenario(const ScenarioParams& params);

ScenarioParams defaultScenarioParams();

}  // namespace sim

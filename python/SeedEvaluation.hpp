// One simulated trip through the application's loop, tallied as `trippost
// eval` tallies each of its scenarios: the Python module's unit of work. The
// caller sums the figures of many seeds (in seed order, for sums identical to
// trippost's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/ApplicationLoop.hpp"

namespace razpy {

struct SeedFigures {
  uint64_t seed = 0;
  sim::GlitchTally glitches;
  sim::RouteTally route;
  int requestCount = 0;
  double facadeSeconds = 0.0;       // inside the facade
  double loopSeconds = 0.0;         // the whole loop with the simulated directions service
  std::vector<std::string> errors;  // failures the facade recorded
};

// Simulates the grid-city scenario of `seed` and runs it through a fresh
// facade with the settings in force. Throws std::invalid_argument for a trip
// length or glitch count the simulator refuses.
SeedFigures evaluateSeed(uint64_t seed, double minutes, int glitches);

}  // namespace razpy

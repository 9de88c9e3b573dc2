// The braking and speeding-up events of a drive, found in its speed trace.
//
// A run of seconds over which the speed changes by more than 0.6 m/s each is
// one event, judged by its strongest second (magnitude in g). Braking of
// 0.4 g or more is hard: the application records an EVENT point there.
#pragma once

#include <cstdint>
#include <vector>

#include "Drive.hpp"

namespace sim {

struct SpeedChange {
  int64_t step = 0;  // the strongest second's middle, in 0.1 s steps from the start
  DrivingEvent event;
  bool hardBrake = false;
};

// `speeds` in m/s every 0.1 s from `startTime` (milliseconds).
std::vector<SpeedChange> speedChanges(const std::vector<double>& speeds, int64_t startTime);

}  // namespace sim

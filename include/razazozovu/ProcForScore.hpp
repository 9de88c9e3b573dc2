// Entry for driving events reported by native code in the application's
// process: turns a measured magnitude into a severity level and counts it in
// the Occurrence records. Evaluation of the counts is TripScore's.
#pragma once

#include <cstdint>

#include "razazozovu/Export.hpp"

class RAZAZOZOVU_EXPORT ProcForScore {
 public:
  // Counts one report toward difficulty and, for a scored kind (2 hard brake,
  // 3 change in speed, 5 hard cornering) whose magnitude reaches the kind's
  // threshold, adds the severity level to that kind's record; newPeriod first
  // closes the record's open period and opens one holding this event.
  // Returns the level (1 at the threshold, +1 per step above it), or 0 when
  // nothing of a scored kind was counted (other kind, smaller magnitude, NaN).
  static int32_t getLevel(bool newPeriod, double magnitude, int32_t kind);
};

// Entry for driving events reported by native code in the application's
// process: turns a measured magnitude into a severity level and counts it
// toward the trip that the process-wide score tracker (TripScoreInterface)
// evaluates. Drive it from the tracker's thread, one call at a time.
//
// The class is declared outside the razazozovu namespace: native callers
// link against this name.
#pragma once

#include <cstdint>

#include "razazozovu/Export.hpp"

class RAZAZOZOVU_EXPORT ProcForScore {
 public:
  // Counts one report toward difficulty and, for a scored kind (2 hard brake,
  // 3 change in speed, 5 hard cornering) whose magnitude reaches the kind's
  // threshold, adds the severity level to that kind's record; newPeriod first
  // closes the record's open period and opens one holding this event.
  // magnitude is in the unit the event's detector reports it in; the
  // thresholds are 0.4 (hard brake, change in speed) and 2.2 (hard cornering).
  // Returns the level (1 at the threshold, +1 per step above it), or 0 when
  // nothing of a scored kind was counted (other kind, smaller magnitude, NaN).
  static int32_t getLevel(bool newPeriod, double magnitude, int32_t kind);
};

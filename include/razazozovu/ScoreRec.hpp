// The trip score message: partial and total scores (0..100) and the trip's
// start and end. Filled by TripScoreInterface.
#pragma once

#include <cstdint>

namespace razazozovu {

struct ScoreRec {
  int32_t accelScore = 0;                 // speed changes and hard braking
  int32_t corneringScore = 0;             // hard cornering
  int32_t fuelScore = 0;                  // 100 minus the difficulty score
  int32_t totalScore = 0;                 // weighted sum of the parts
  int64_t confirmTripEndedTimestamp = 0;  // as given to calcScore, milliseconds
  double endLat = 0.0;                    // degrees
  double endLongit = 0.0;                 // degrees
  int64_t endTime = 0;                    // evaluation instant, milliseconds
  int64_t startTime = 0;                  // trip start, milliseconds
  double startLat = 0.0;                  // degrees
  double startLongit = 0.0;               // degrees
};

}  // namespace razazozovu

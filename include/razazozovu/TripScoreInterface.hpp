// The process-wide trip score tracker.
//
// Every handle works on the one tracker of the process; drive it from one
// thread at a time. Times are milliseconds, positions degrees.
#pragma once

#include <cstdint>
#include <memory>

#include "razazozovu/Export.hpp"
#include "razazozovu/ScoreRec.hpp"

namespace razazozovu {

class RAZAZOZOVU_EXPORT TripScoreInterface {
 public:
  virtual ~TripScoreInterface() = default;

  // Starts a trip.
  virtual void reset(int64_t startTime, double startLat, double startLongit) = 0;
  // Forgets the current trip and the published message.
  virtual void init() = 0;
  // Evaluates the trip so far and publishes the message.
  virtual void calcScore(int64_t endTime, int64_t confirmTripEndedTimestamp, double endLat,
                         double endLongit) = 0;
  // The last published message.
  virtual ScoreRec getLatestScoreMsg() = 0;

  static std::shared_ptr<TripScoreInterface> get();
};

}  // namespace razazozovu

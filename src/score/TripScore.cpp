#include "score/TripScore.hpp"

#include <memory>

#include "razazozovu/NumericConversion.hpp"
#include "score/Occurrence.hpp"

using razazozovu::ScoreRec;

// Zero and null when the library is loaded (constant initialisation).
ScoreRec TripScore::comMsg1;
ScoreRec TripScore::comMsg2;
ScoreRec* TripScore::scoreComMsg = nullptr;
ScoreRec* TripScore::latestScoreComMsg = nullptr;
int64_t TripScore::startTime = 0;

namespace {

// A record's share of the total score: its unrounded score times its weight.
int32_t weighted(const Occurrence& record) {
  return numeric::roundToInt32(record.score * record.weight);
}

}  // namespace

TripScore& TripScore::get() {
  static TripScore* const instance = new TripScore();
  return *instance;
}

void TripScore::reset(int64_t start, double startLat, double startLongit) {
  Occurrence::CHANGE_INSPEED.restart();
  Occurrence::HARD_CORNERING.restart();
  Occurrence::HARD_BRAKE.restart();
  // Difficulty counts the trip's start as its first report, in an already
  // opened period, so it is rate-scored from the first evaluation on.
  Occurrence::DIFFICULTY.restart();
  Occurrence::DIFFICULTY.startNewPeriod(1);

  scoreComMsg = scoreComMsg == &comMsg1 ? &comMsg2 : &comMsg1;
  startTime = start;
  scoreComMsg->startTime = start;
  scoreComMsg->startLat = startLat;
  scoreComMsg->startLongit = startLongit;
}

void TripScore::init() {
  scoreComMsg = nullptr;
  latestScoreComMsg = nullptr;
}

void TripScore::calcScore(int64_t endTime, int64_t confirmTripEndedTimestamp, double endLat,
                          double endLongit) {
  // Idle (no reset since load or init): there is no trip to evaluate and no
  // buffer to write, so the call changes nothing.
  if (scoreComMsg == nullptr) return;
  ScoreRec& msg = *scoreComMsg;

  // The records work on 32-bit times; their difference is right for trips
  // shorter than 2^31 ms (about 24.8 days).
  const int32_t start = numeric::wrapToInt32(startTime);
  const int32_t now = numeric::wrapToInt32(endTime);

  // Sums and means are formed in 64 bits and saturated, so scores pushed to
  // the ends of the int32 range by extreme counts cannot overflow.
  const int32_t hardBrake = Occurrence::HARD_BRAKE.calcScore(start, now);
  const int32_t changeInSpeed = Occurrence::CHANGE_INSPEED.calcScore(start, now);
  int64_t accelShare;
  if (hardBrake == 100) {
    // Hard braking too rare to lower its score (always so on a trip's first
    // evaluation): the acceleration score rests on speed changes alone.
    msg.accelScore = changeInSpeed;
    accelShare = weighted(Occurrence::CHANGE_INSPEED);
  } else {
    msg.accelScore = numeric::saturateToInt32((int64_t{changeInSpeed} + hardBrake) / 2);
    accelShare =
        (int64_t{weighted(Occurrence::CHANGE_INSPEED)} + weighted(Occurrence::HARD_BRAKE)) / 2;
  }

  msg.corneringScore = Occurrence::HARD_CORNERING.calcScore(start, now);

  const int32_t difficulty = Occurrence::DIFFICULTY.calcScore(start, now);
  msg.fuelScore = numeric::saturateToInt32(100 - int64_t{difficulty});

  // Difficulty is 100 at the most reports per hour, so its share is inverted.
  const int32_t fuelShare = numeric::roundToInt32((100.0f - Occurrence::DIFFICULTY.score) *
                                                  Occurrence::DIFFICULTY.weight);
  msg.totalScore =
      numeric::saturateToInt32(accelShare + weighted(Occurrence::HARD_CORNERING) + fuelShare);

  msg.endLat = endLat;
  msg.endLongit = endLongit;
  msg.endTime = endTime;
  msg.confirmTripEndedTimestamp = confirmTripEndedTimestamp;
  latestScoreComMsg = scoreComMsg;
}

ScoreRec TripScore::getLatestScoreMsg() {
  // Nothing published yet (or forgotten by init): an all-zero message.
  if (latestScoreComMsg == nullptr) return ScoreRec{};
  return *latestScoreComMsg;
}

namespace razazozovu {

std::shared_ptr<TripScoreInterface> TripScoreInterface::get() {
  return std::make_shared<TripScore>(TripScore::get());
}

}  // namespace razazozovu

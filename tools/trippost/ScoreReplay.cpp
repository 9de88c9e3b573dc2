/*
 * Replays a trip's driving events through the score tracker from TripScoreInterface::get and
 * returns the last score message. replayScore first checks the trip's length and resets the
 * tracker at the start. For each event it runs every one-minute calcScore due before it and asks
 * ProcForScore::getLevel to grade the event. It ends with the remaining minutes and one calcScore
 * at the end position.
 */
#include "ScoreReplay.hpp"

#include <stdexcept>

#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace trippost {

namespace {

// For a trip from 0 to 150000 ms, calcScore runs at 60000 and 120000 and then at the end, 3
// evaluations.
constexpr int64_t kEvaluationInterval = 60000;  // milliseconds
// The tracker measures elapsed time in 32 bits of milliseconds.
constexpr int64_t kLongestTrip = (int64_t{1} << 31) - 1;

}  // namespace

std::vector<ScoreEvent> scoreEventsOf(const std::vector<sim::DrivingEvent>& events) {
  std::vector<ScoreEvent> converted;
  converted.reserve(events.size());
  for (const sim::DrivingEvent& e : events) {
    converted.push_back({e.time, static_cast<int32_t>(e.kind), e.magnitude});
  }
  return converted;
}

TripEnds tripEndsOf(const std::vector<razazozovu::RoadEventPoint>& points) {
  const razazozovu::RoadEventPoint& first = points.front();
  const razazozovu::RoadEventPoint& last = points.back();
  return {first.time, first.lat, first.lng, last.time, last.lat, last.lng};
}

ScoreReplayResult replayScore(const std::vector<ScoreEvent>& events, const TripEnds& ends) {
  // Equal start and end times are refused as well.
  if (!(ends.endTime > ends.startTime))
    throw std::invalid_argument("a scored trip must end after it starts");
  // 2^31 - 1 is 2147483647 ms.
  if (ends.endTime - ends.startTime > kLongestTrip) {
    throw std::invalid_argument("a scored trip must be shorter than 2^31 ms (24.8 days)");
  }
  ScoreReplayResult result;
  const std::shared_ptr<razazozovu::TripScoreInterface> tracker =
      razazozovu::TripScoreInterface::get();
  tracker->reset(ends.startTime, ends.startLat, ends.startLng);
  int64_t nextEvaluation = ends.startTime + kEvaluationInterval;
  // The position is not known between the ends; the minute evaluations carry
  // the start's, the last one the end's.
  const auto evaluateUntil = [&](int64_t time) {
    // Only minutes strictly before the given time run, so an event at exactly 60000 is graded
    // before the 60000 evaluation. Minutes at or past endTime are left to the final call, so a
    // 120000 ms trip gives 2 evaluations, not 3.
    while (nextEvaluation < time && nextEvaluation < ends.endTime) {
      tracker->calcScore(nextEvaluation, nextEvaluation, ends.startLat, ends.startLng);
      ++result.evaluations;
      nextEvaluation += kEvaluationInterval;
    }
  };
  for (const ScoreEvent& event : events) {
    evaluateUntil(event.time);
    // Only events graded above level 0 are counted.
    if (ProcForScore::getLevel(false, event.magnitude, event.kind) > 0) ++result.scoredEvents;
  }
  evaluateUntil(ends.endTime);
  tracker->calcScore(ends.endTime, ends.endTime, ends.endLat, ends.endLng);
  ++result.evaluations;
  // Read after the final calcScore, so it holds the end-of-trip score.
  result.score = tracker->getLatestScoreMsg();
  return result;
}

}  // namespace trippost

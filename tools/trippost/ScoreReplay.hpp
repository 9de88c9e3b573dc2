// Drives the process-wide score tracker through a trip's events, as the
// application does: reset at the trip's start, every event reported as it
// happens (ProcForScore::getLevel, never opening a period itself), the score
// evaluated once a minute as a phone's display would refresh it, and a last
// time at the trip's end.
#pragma once

#include <cstdint>
#include <vector>

#include "EventsFile.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/ScoreRec.hpp"
#include "sim/Drive.hpp"

namespace trippost {

struct TripEnds {
  int64_t startTime = 0;  // milliseconds
  double startLat = 0.0;  // degrees
  double startLng = 0.0;
  int64_t endTime = 0;  // milliseconds, after startTime
  double endLat = 0.0;
  double endLng = 0.0;
};

// The first and last points of a non-empty trip, where the application resets
// and closes the score.
TripEnds tripEndsOf(const std::vector<razazozovu::RoadEventPoint>& points);

// A simulated drive's driving events as an events file holds them.
std::vector<ScoreEvent> scoreEventsOf(const std::vector<sim::DrivingEvent>& events);

struct ScoreReplayResult {
  razazozovu::ScoreRec score;  // the last published message
  int evaluations = 0;         // calcScore calls
  int scoredEvents = 0;        // events that got a level above 0
};

// `events` in time order, none before ends.startTime. Throws
// std::invalid_argument unless endTime is after startTime (the tracker has no
// score for a trip of no duration) by less than 2^31 ms (its 32-bit clock).
ScoreReplayResult replayScore(const std::vector<ScoreEvent>& events, const TripEnds& ends);

}  // namespace trippost

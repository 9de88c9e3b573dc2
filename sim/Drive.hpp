// A simulated car trip through a City, as the application would record it.
//
// The car drives from one random destination to the next along shortest
// roads, slowing into turns, stopping at some traffic lights and now and then
// braking hard. A GPS fix is taken every second with a few metres of
// correlated noise; a CORNERING point is recorded where the car goes round a
// corner and an EVENT point where it brakes hard. A chosen number of fixes are
// glitches: a single fix shown 100 to 400 m away, on a neighbouring street.
// The same driving also yields the events the application reports to the
// score tracker. Deterministic for a seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CityGrid.hpp"
#include "LocalFrame.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace sim {

struct DriveParams {
  double minutes = 10.0;              // length of the trip
  int glitches = 0;                   // fixes to displace onto a neighbouring street
  int64_t startTime = 1718000000000;  // milliseconds
  double gpsNoise = 3.0;              // metres, standard deviation on each axis
  uint64_t seed = 1;
};

// Event kinds as the score tracker knows them.
enum class DrivingEventKind : int32_t {
  HARD_BRAKE = 2,    // magnitude: peak deceleration over one second, g
  SPEED_CHANGE = 3,  // magnitude: peak acceleration over one second, g
  CORNERING = 5,     // magnitude: lateral acceleration in the corner, m/s²
};

// One event reported to the score tracker.
struct DrivingEvent {
  int64_t time = 0;  // milliseconds
  DrivingEventKind kind = DrivingEventKind::HARD_BRAKE;
  double magnitude = 0.0;
};

struct Drive {
  std::vector<razazozovu::RoadEventPoint> points;  // in time order
  std::vector<Vec2> truePositions;                 // where the car was at each point, on the road
  std::vector<size_t> glitches;      // positions in `points` of the displaced fixes, ascending
  std::vector<DrivingEvent> events;  // in time order
  std::vector<Vec2> route;           // the roads driven, start to end
  double drivenMetres = 0.0;
  int32_t gpsFixCount = 0;
};

// Throws std::invalid_argument when minutes is not in (0, 1440] or glitches is negative.
Drive simulateDrive(const City& city, const DriveParams& params);

}  // namespace sim

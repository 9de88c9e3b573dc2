// The car driven along a route in steps of 0.1 s, as both simulated drives
// (the street grid's and the real roads') do it: it keeps to the speed the
// road allows, slows in time for every speed limit ahead, stands where one
// stops it, and records what the application would: a GPS fix every second
// with correlated noise, a CORNERING point where a corner is taken hard, an
// EVENT point at hard braking, and the events the score tracker gets.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Drive.hpp"
#include "LocalFrame.hpp"
#include "Polyline.hpp"
#include "SimRandom.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace sim {

constexpr double kStepSeconds = 0.1;
constexpr int kStepsPerFix = 10;

// The steps of a trip of `minutes` (one fix at least). Throws
// std::invalid_argument when minutes is not in (0, 1440].
int64_t stepCount(double minutes);

// A place along the route where the car must be at or below a speed.
struct SpeedLimit {
  double at = 0.0;            // metres along the route
  double speed = 0.0;         // m/s; 0 stops the car
  double deceleration = 0.0;  // m/s² the driver brakes with to meet it
  double waitSeconds = 0.0;   // standing time when the car stops
  bool corner = false;        // a corner, whose lateral acceleration is reported
  double cornerRadius = 0.0;  // metres
};

// How the car is driven along the route.
struct DrivingRules {
  std::vector<SpeedLimit> limits;  // by distance along the route
  // The speed the driver keeps to, before any limit, at metres along the route.
  std::function<double(double)> roadSpeed;
  double usualAcceleration = 0.0;  // m/s²
  // Lateral acceleration (m/s²) from which a corner is recorded as a CORNERING point.
  double hardCornering = 0.0;
  bool standAtEnd = false;  // the car stands once it reaches the route's end
};

// What is recorded, and how.
struct Recording {
  int64_t steps = 0;
  int64_t startTime = 0;  // milliseconds
  double gpsNoise = 0.0;  // metres, standard deviation on each axis
};

// One recorded point with the truth behind it.
struct TimedPoint {
  int64_t step = 0;
  int order = 0;  // fixes before events of the same step
  razazozovu::RoadEventPoint point;
  Vec2 truePosition;
  double trueSpeed = 0.0;  // m/s
  double at = 0.0;         // metres along the route
};

struct SteppedDrive {
  std::vector<TimedPoint> points;    // in time order
  std::vector<DrivingEvent> events;  // in time order
  std::vector<double> positions;     // metres along the route at every step
  double drivenMetres = 0.0;
};

// Drives the route once, from its start, for every step of the recording.
SteppedDrive driveAlong(const Polyline& line, const LocalFrame& frame, const DrivingRules& rules,
                        const Recording& recording, SimRandom& random);

// The drive as the application recorded it, with the road driven; no glitches.
Drive recordedDrive(const SteppedDrive& stepped, const Polyline& line);

}  // namespace sim

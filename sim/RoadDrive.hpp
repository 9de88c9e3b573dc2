// A simulated car trip on a real city's roads, as the application would
// record it before any GPS fault (GpsFaults adds those).
//
// From a random origin the car drives through random intermediate stops: an
// errand (it stops there for a while), a habitual road (driven end to end),
// a block driven round (two nearby residential places and back). Each stretch
// is the router's quickest route, so the drive is much longer than the
// quickest route between its two ends, as real trips are; a drive that were
// just that route would let the evaluation praise settings that drop almost
// every point.
//
// The car keeps to the router's speed for the road (the maxspeed tag where it
// is lower), scaled by the driver's habit; slows into bends and turns for a
// comfortable lateral acceleration, now and then taking one hard; stops at
// some junctions and now and then brakes hard. A GPS fix is taken every
// second with a few metres of correlated noise; a CORNERING point is recorded
// where a turn is taken hard (lateral acceleration of 3 m/s² or more) and an
// EVENT point at hard braking. The score tracker's events are those of the
// street-grid drive. Deterministic for a seed and a city.
#pragma once

#include <cstdint>
#include <vector>

#include "Drive.hpp"
#include "LocalFrame.hpp"
#include "RoadCity.hpp"

namespace sim {

struct RoadDriveParams {
  double minutes = 10.0;
  int64_t startTime = 1718000000000;  // milliseconds
  double gpsNoise = 3.0;              // metres, standard deviation on each axis
  uint64_t seed = 1;
};

struct RoadDrive {
  Drive drive;                     // in the network's frame; no glitches yet
  std::vector<int> roads;          // per point: the network road the car is on, -1 when unknown
  std::vector<double> trueSpeeds;  // per point, m/s
  std::vector<Vec2> stops;         // the origin, the places driven through, the last place reached
};

// Lateral acceleration from which a turn is taken hard, m/s².
constexpr double kHardCorneringLateral = 3.0;

// Throws std::invalid_argument when minutes is not in (0, 1440] and
// std::runtime_error when the city has no route to drive from the seed's origin.
RoadDrive simulateRoadDrive(RoadCity& city, const RoadDriveParams& params);

}  // namespace sim

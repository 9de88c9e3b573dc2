// The floor every trip pass is compared with: one pass of great-circle
// distances between consecutive points of the trip, the least work any
// selection by path length must do.
#pragma once

#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

namespace bench {

// Sum of distanceEarth over consecutive points, metres.
double floorPass(const std::vector<razazozovu::RoadEventPoint>& trip);

}  // namespace bench

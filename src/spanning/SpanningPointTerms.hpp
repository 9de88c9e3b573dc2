// Terms shared by every spanning-point selection.
//
// Valid point: neither coordinate is exactly 0 or exactly -1 (exact double
// comparisons). No selection ever returns an invalid point.
// Same position: |lat1 - lat2| + |lng1 - lng2| < 0.00001 degrees (strictly;
// a sum of absolute differences, not a great-circle distance).
#pragma once

#include <cmath>

#include "razazozovu/RoadEventPoint.hpp"

namespace spanning {

inline bool isValidPoint(const razazozovu::RoadEventPoint& p) {
  return p.lat != 0.0 && p.lat != -1.0 && p.lng != 0.0 && p.lng != -1.0;
}

inline bool isSamePosition(const razazozovu::RoadEventPoint& a,
                           const razazozovu::RoadEventPoint& b) {
  return std::fabs(a.lat - b.lat) + std::fabs(a.lng - b.lng) < 0.00001;
}

}  // namespace spanning

// Small trips on a local metric grid around (45, 10) for the cleaning tests:
// a straight road driven at 15 m/s with one fix a second, and faults made by
// moving some of its points.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

namespace faulty_trips {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using Trip = std::vector<RoadEventPoint>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kLat0 = 45.0;
constexpr double kLng0 = 10.0;
constexpr double kMetresPerDegree = 6371000.0 * kPi / 180.0;

inline double eastMetresPerDegree() { return kMetresPerDegree * std::cos(kLat0 * kPi / 180.0); }

// A point east and north of (45, 10) in metres, at a time in seconds.
inline RoadEventPoint at(double east, double north, double seconds, double speed,
                         PointType type = PointType::GPS_FIX) {
  return {kLat0 + north / kMetresPerDegree, kLng0 + east / eastMetresPerDegree(),
          1718000000000 + std::llround(seconds * 1000.0), speed, type};
}

// count fixes along a straight road eastward, one a second at 15 m/s.
inline Trip road(size_t count) {
  Trip trip;
  for (size_t k = 0; k < count; ++k) {
    const double seconds = static_cast<double>(k);
    trip.push_back(at(15.0 * seconds, 0.0, seconds, 15.0));
  }
  return trip;
}

// Moves the points from first to last (inclusive) by (east, north) metres.
inline Trip shifted(Trip trip, size_t first, size_t last, double east, double north) {
  for (size_t k = first; k <= last; ++k) {
    trip[k].lat += north / kMetresPerDegree;
    trip[k].lng += east / eastMetresPerDegree();
  }
  return trip;
}

// 30 fixes whose fixes 10 to 13 are thrown 67 m back and aside.
inline Trip burst() { return shifted(road(30), 10, 13, -30.0, 60.0); }

// burst() with a cornering point among the thrown fixes (position 12, where
// fix 11 was recorded) and a driving event on the road (position 14): the
// thrown fixes are now at positions 10, 11, 13 and 15.
inline Trip burstAroundEvents() {
  Trip trip = burst();
  RoadEventPoint cornering = trip[11];
  cornering.mtype = PointType::CORNERING;
  const RoadEventPoint event = at(15.0 * 12.5, 0.0, 12.5, 15.0, PointType::EVENT);
  trip.insert(trip.begin() + 13, event);
  trip.insert(trip.begin() + 12, cornering);
  return trip;
}

}  // namespace faulty_trips

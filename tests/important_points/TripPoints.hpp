// Small trips for the important-points tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"

namespace trip_points {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

inline RoadEventPoint at(double lat, double lng, PointType type = PointType::GPS_FIX) {
  return {lat, lng, 0, 10.0, type};
}

// count points eastwards along latitude 45, about 786 m (0.01 degree) apart;
// point k has speed k so that every point's LatLng differs.
inline std::vector<RoadEventPoint> eastward(size_t count) {
  std::vector<RoadEventPoint> trip;
  for (size_t k = 0; k < count; ++k) {
    const double step = static_cast<double>(k);
    trip.push_back(
        {45.0, 10.0 + 0.01 * step, static_cast<int64_t>(k) * 60000, step, PointType::GPS_FIX});
  }
  return trip;
}

// eastward(2 * importantCount) with every odd point invalid (latitude 0): the
// simple selection chooses trip positions 0, 2, 4, ...
inline std::vector<RoadEventPoint> everyOtherValid(size_t importantCount) {
  std::vector<RoadEventPoint> trip = eastward(2 * importantCount);
  for (size_t k = 1; k < trip.size(); k += 2) trip[k].lat = 0.0;
  return trip;
}

// The IndexPoints of trip at the given positions.
inline std::vector<IndexPoint> indexPoints(const std::vector<RoadEventPoint>& trip,
                                           const std::vector<uint32_t>& positions) {
  std::vector<IndexPoint> list;
  for (uint32_t position : positions) list.emplace_back(trip.at(position), position);
  return list;
}

inline std::vector<int64_t> indicesOf(const std::vector<IndexPoint>& list) {
  std::vector<int64_t> indices;
  for (const IndexPoint& p : list) indices.push_back(p.index);
  return indices;
}

}  // namespace trip_points

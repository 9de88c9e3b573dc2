#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

#include <cstddef>

#include "spanning/SpanningPointTerms.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

namespace {

// Whether the trip point just before position has type CORNERING; the trip's
// first point has no predecessor, which counts as not CORNERING.
bool followsCornering(const std::vector<RoadEventPoint>& points, size_t position) {
  return position > 0 && points[position - 1].mtype == PointType::CORNERING;
}

}  // namespace

std::vector<IndexPoint> SimpleSpanningPointsAlgorithm::getSpanningPoints(
    const std::vector<RoadEventPoint>& points) {
  std::vector<IndexPoint> result;
  for (size_t i = 0; i < points.size(); ++i) {
    const RoadEventPoint& p = points[i];
    if (!spanning::isValidPoint(p)) continue;
    if (!result.empty() && spanning::isSamePosition(p, *result.back().point)) {
      // A point kept just after a cornering event stays; a repeat of its
      // position is kept only when it follows a cornering event itself.
      if (followsCornering(points, result.back().index)) {
        if (!followsCornering(points, i)) continue;
      } else {
        result.pop_back();
      }
    }
    result.emplace_back(p, static_cast<uint32_t>(i));
  }
  return result;
}

#include "geo/DistanceCalculatorAdaptive.hpp"

#include <utility>

#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

std::vector<int64_t> DistanceCalculatorAdaptive::calcDistances(
    const std::vector<RoadEventPoint>& points, const std::vector<IndexPoint>& list,
    bool everySegment) {
  // The flags of this call are gathered apart and become the record at the
  // end, so calls on other threads neither interleave with them nor clear them
  // halfway. A call that throws leaves the record as it was.
  std::vector<int16_t> kinds;
  std::vector<int64_t> distances = measurePairs(
      points, list, everySegment,
      [&points, &kinds](const RoadEventPoint& a, const RoadEventPoint& b, uint32_t endIndex) {
        const double coef = endFollowsCornering(points, endIndex)
                                ? razazozovu::TripDirectionSettings::getCorneringCoordDistanceCoef()
                                : razazozovu::TripDirectionSettings::getCoordDistanceCoef();
        const Estimate result = estimate(a, b, coef);
        kinds.push_back(result.kind);
        return result.distance;
      });
  replaceSegmentKinds(std::move(kinds));
  return distances;
}

bool DistanceCalculatorAdaptive::isAdaptive() const { return true; }

bool DistanceCalculatorAdaptive::endFollowsCornering(const std::vector<RoadEventPoint>& points,
                                                     uint32_t endIndex) {
  return endIndex > 0 && points.at(endIndex - 1).mtype == PointType::CORNERING;
}

#include "geo/DistanceCalculatorAdaptive.hpp"

#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

std::vector<int64_t> DistanceCalculatorAdaptive::calcDistances(
    const std::vector<RoadEventPoint>& points, const std::vector<IndexPoint>& list,
    bool everySegment) {
  segmentKinds.clear();
  return measurePairs(
      points, list, everySegment,
      [this, &points](const RoadEventPoint& a, const RoadEventPoint& b, uint32_t endIndex) {
        if (endFollowsCornering(points, endIndex)) {
          return calcDistance(a, b,
                              razazozovu::TripDirectionSettings::getCorneringCoordDistanceCoef());
        }
        return calcDistance(a, b);
      });
}

bool DistanceCalculatorAdaptive::isAdaptive() const { return true; }

bool DistanceCalculatorAdaptive::endFollowsCornering(const std::vector<RoadEventPoint>& points,
                                                     uint32_t endIndex) {
  return endIndex > 0 && points.at(endIndex - 1).mtype == PointType::CORNERING;
}

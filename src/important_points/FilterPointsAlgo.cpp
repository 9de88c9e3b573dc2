#include "important_points/FilterPointsAlgo.hpp"

#include <algorithm>
#include <utility>

using razazozovu::RoadEventPoint;

FilterPointsAlgo::FilterPointsAlgo(std::shared_ptr<DistanceCalculator> calculator)
    : distanceCalculator(std::move(calculator)) {}

const std::vector<int64_t>& FilterPointsAlgo::calcApproximateDistances(
    const std::vector<RoadEventPoint>& points, const std::vector<IndexPoint>& list,
    bool everySegment) {
  approximateDistances = distanceCalculator->calcDistances(points, list, everySegment);
  return approximateDistances;
}

std::vector<IndexPoint> FilterPointsAlgo::excludeIncorrectPoints(
    std::vector<IndexPoint>& list, const std::vector<int64_t>& indexes) {
  const auto isIncorrect = [&indexes](const IndexPoint& p) {
    return std::find(indexes.begin(), indexes.end(), static_cast<int64_t>(p.index)) !=
           indexes.end();
  };
  list.erase(std::remove_if(list.begin(), list.end(), isIncorrect), list.end());
  return list;
}

// Detection of detours and the refinement state of one facade.
//
// Detection compares the road distance of every leg of the important points
// with its approximation along the recorded trip and, at every change between
// normal and significantly longer legs (never at the first leg), remembers the
// three important points around it (a SuspectedIndexSet) and the pair of
// points whose bypass is to be routed. Refinement turns the bypass distances
// into the trip indices of incorrect points.
//
// Copies are member-wise: lists are copied, the distance calculator shared.
// Distances are metres.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geo/DistanceCalculator.hpp"
#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"

class RAZAZOZOVU_EXPORT FilterPointsAlgo {
 public:
  explicit FilterPointsAlgo(std::shared_ptr<DistanceCalculator> calculator);

  // approximateDistances = the calculator's distances of list's legs (odd legs
  // -1 unless everySegment); an empty or one-point list gives none.
  const std::vector<int64_t>& calcApproximateDistances(
      const std::vector<razazozovu::RoadEventPoint>& points, const std::vector<IndexPoint>& list,
      bool everySegment);

  // Removes from list, keeping the order, every entry whose index occurs in
  // indexes; returns a copy of the reduced list.
  static std::vector<IndexPoint> excludeIncorrectPoints(std::vector<IndexPoint>& list,
                                                        const std::vector<int64_t>& indexes);

  const std::vector<int64_t>& getApproximateDistances() const { return approximateDistances; }
  const std::shared_ptr<DistanceCalculator>& getDistanceCalculator() const {
    return distanceCalculator;
  }

 private:
  std::vector<int64_t> approximateDistances;
  std::shared_ptr<DistanceCalculator> distanceCalculator;
};

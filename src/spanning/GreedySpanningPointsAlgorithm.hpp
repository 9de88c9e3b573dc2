// The selection the directions pipeline uses.
//
// A trip of more than pointsInRequest * maxRequestCount points is reduced in
// layers: edge points (the first E and the last E - 1 valid points, E =
// getEdgePriorityPointsCount), cornering points (valid points that follow a
// CORNERING point within getCorneringPointCount trip points) and spacing
// points spread evenly by path length, up to the local maximum. Shorter trips
// take the simple selection. The result is ordered by index and may hold one
// point twice. Distances are metres.
#pragma once

#include <cstdint>
#include <vector>

#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT GreedySpanningPointsAlgorithm : public SimpleSpanningPointsAlgorithm {
 public:
  GreedySpanningPointsAlgorithm(int32_t pointsInRequest, int32_t maxRequestCount);

  std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) override;

  // The local-maximum rule over this object's configuration.
  int32_t getLocalMaximum(int32_t n) const;
  // Great-circle distance between two trip points, metres.
  static double getDistance(const razazozovu::RoadEventPoint& a, const razazozovu::RoadEventPoint& b);
  // Path length through list, leaving out start elements at each end; 0 for
  // an empty range.
  static double getDistance(int32_t start, const std::vector<IndexPoint>& list);
  // The valid points among at most getEdgePriorityPointsCount positions from
  // first toward last (see the definition for direction and bounds).
  std::vector<razazozovu::RoadEventPoint> getEdgePoints(
      const std::vector<razazozovu::RoadEventPoint>& points, size_t first, size_t last) const;

  int32_t getMaxPointsCount() const { return maxPointsCount; }
  int32_t getPointsInRequest() const { return pointsInRequest; }
  int32_t getMaxRequestCount() const { return maxRequestCount; }

 private:
  int32_t maxPointsCount;   // pointsInRequest * maxRequestCount (saturating)
  int32_t pointsInRequest;  // points one request may carry
  int32_t maxRequestCount;  // requests one trip may use
};

// The alternative spanning-point selection: rank every recorded point, then
// drop the lowest-ranked until the list fits the local maximum.
//
// A point's priority comes from its type and from the invalid points just
// before it (neighbour bonus B: +3 per invalid CORNERING point, +2 per invalid
// EVENT point, added while B < 10):
//   EVENT      2
//   CORNERING  3 + B
//   GPS_FIX    B, plus 1 in the edge zones (the first E positions and the last
//   (others)   E - 1, E = getEdgePriorityPointsCount)
// Points are dropped lowest key first, key = trunc(speed + 1000 * priority)
// (speed in m/s); a trimmed list keeps one point fewer than the local maximum.
// Trips of at most pointsInRequest points take the simple selection. In debug
// mode the priorities and the dropped indices are logged.
//
// Holds the last selection it made (priorityPoints): one object must not be
// used by two threads at once. Nothing in the library constructs it; the
// directions pipeline uses GreedySpanningPointsAlgorithm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT HighestPrioritySpanningPointsAlgorithm
    : public SimpleSpanningPointsAlgorithm {
 public:
  // Heap order of the trimming step: a binary heap ordered by it has the
  // element with the smallest key on top.
  struct RAZAZOZOVU_EXPORT PriorityComparator {
    // trunc(latLng.speed + 1000 * priority) into int32, saturating; NaN gives 0.
    static int32_t key(const IndexPoint& x);
    // key(a) > key(b).
    bool operator()(const IndexPoint& a, const IndexPoint& b) const;
  };

  // Throws std::logic_error "points in request too small" when pointsInRequest
  // < 2, else "max request count too small" when maxRequestCount <= 0.
  HighestPrioritySpanningPointsAlgorithm(int32_t pointsPerRequest, int32_t requestLimit);

  // Ranked and trimmed when the trip has more than pointsInRequest points,
  // otherwise the simple selection (which leaves priorityPoints as it was).
  std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) override;

  // Rebuilds priorityPoints from the trip: every valid point that does not
  // repeat the position of the trip point just before it, with its priority.
  void getPriorityPointsList(const std::vector<razazozovu::RoadEventPoint>& points);
  // Trims priorityPoints to one point fewer than the local maximum when it
  // holds more than the local maximum, and returns a copy of it.
  std::vector<IndexPoint> getSpanningPointsLimitedCount();

  // 2 for EVENT, 3 for CORNERING, 0 for GPS_FIX and any other value.
  static int32_t getPointPriority(const razazozovu::RoadEventPoint& point);
  // 1 for EVENT and CORNERING, -1 for GPS_FIX, 0 for any other value.
  static int32_t getPriorityByNeighbour(const razazozovu::RoadEventPoint& point);
  // The local-maximum rule over this object's configuration.
  int32_t getLocalMaximum(int32_t n) const;

  // Decimal elements separated by ", "; empty for an empty list.
  static std::string toString(const std::vector<int32_t>& values);
  static std::string toString(const std::vector<uint32_t>& values);

  int32_t getPointsInRequest() const { return pointsInRequest; }
  int32_t getMaxRequestCount() const { return maxRequestCount; }
  // The last selection made on the ranked path.
  const std::vector<IndexPoint>& getPriorityPoints() const { return priorityPoints; }

 private:
  int32_t pointsInRequest;                 // points one request may carry
  int32_t maxRequestCount;                 // requests one trip may use
  std::vector<IndexPoint> priorityPoints;  // ranked points, ordered by index
};

// The selection the directions pipeline uses.
//
// Its result never holds more points than the chained requests of this
// configuration carry: the bound getLocalMaximum(maxPointsCount), that is
// 1 + maxRequestCount * (pointsInRequest - 1) (64 for 10 x 7). A
// configuration that allows no request (pointsInRequest or maxRequestCount of
// 0 or less, as given at construction) has the bound 0: every trip gives an
// empty list.
//
// The simple selection is kept wherever it fits the bound and no reduction is
// called for: a trip of at most maxPointsCount points (valid or not), a
// negative E, or fewer than 2E candidates (the edge zones would overlap).
// Every trip of at most the bound's number of points keeps it. Otherwise the
// trip is reduced in layers,
// with E = getEdgePriorityPointsCount (lowered to (bound + 1) / 2 when the
// edge zones alone would exceed the bound; 0 when negative) and K =
// getCorneringPointCount read at each call, over the candidates (the valid
// points, repeated positions included, in trip order):
//  - edge points: the first E and the last E - 1 candidates;
//  - cornering points: each candidate strictly between the (E+1)-th and the
//    E-th-from-last candidate that has a CORNERING point (valid or not) among
//    the K trip points before it (the look-back stops at the trip's first
//    point). When there are more of them than the room the edge points leave
//    (bound - 2E + 1; the bound for E = 0), that many are spread along the
//    trip instead: for each of as many places evenly spaced along the trip
//    (measured in great-circle steps from its first valid point through the
//    cornering points to its last), the nearest cornering point, the earliest
//    of those equally near, each point once;
//  - spacing points: among the candidates of neither layer, points about
//    every L / R' metres of path, where L is the path length through them and
//    R' what is left of R = bound - 2E after the cornering points. The first
//    gap is measured from the trip's first point; a gap of more than twice
//    the spacing takes the same point twice.
// So the layers never hold more points than the bound. The result is ordered by index and may hold
// one point twice (both copies share one point). Distances are metres.
//
// A call walks the whole trip once to sort the points into layers (the edge
// zones are found first from both ends); only when the spacing layer has room
// does it walk the spacing candidates again to measure them (each point's
// angles and cosine worked out once), choose the spacing points and find
// their positions by walking again only from the nearest of the resume points
// kept every 256 spacing candidates. K is read once per call. Besides the
// result (allocated at its exact size, IndexPoints made only for the points
// returned) it allocates the positions of the edge and cornering points and
// the resume points; when the spacing layer runs, the gaps between
// consecutive spacing candidates (8 bytes each, so each gap is computed once);
// with more cornering points than R, their places along the trip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT GreedySpanningPointsAlgorithm : public SimpleSpanningPointsAlgorithm {
 public:
  // Stores the configuration unchecked; maxPointsCount is their product,
  // saturating at the int32 limits.
  GreedySpanningPointsAlgorithm(int32_t pointsPerRequest, int32_t requestCount);

  std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) override;

  // The local-maximum rule (spanning::localMaximum) over this configuration;
  // getLocalMaximum(getMaxPointsCount()) bounds the selection.
  int32_t getLocalMaximum(int32_t n) const;
  // Great-circle distance between two trip points, metres.
  static double getDistance(const razazozovu::RoadEventPoint& a,
                            const razazozovu::RoadEventPoint& b);
  // Path length through list[start] ... list[size - start - 1], metres: start
  // elements are left out at each end. 0 for an empty range, which includes
  // an empty list and a negative start.
  static double getDistance(int32_t start, const std::vector<IndexPoint>& list);
  // The valid points among the positions from first toward last (both
  // included; backwards when last < first), visiting at most
  // getEdgePriorityPointsCount positions and none beyond the end of points.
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

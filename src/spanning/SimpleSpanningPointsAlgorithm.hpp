// The simple selection: every valid point of the trip, with runs of points at
// one position collapsed to their last point (a point after a CORNERING point
// is kept or dropped by the cornering rule instead).
//
// Base of every concrete selection, each of which falls back to it when a trip
// needs no reduction. Stateless.
#pragma once

#include "spanning/SpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT SimpleSpanningPointsAlgorithm : public SpanningPointsAlgorithm {
 public:
  std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) override;
};

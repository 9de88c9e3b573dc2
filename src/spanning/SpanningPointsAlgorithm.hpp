// Turns a recorded trip into its spanning points: a bounded list of selected
// trip points (IndexPoint), ordered by index ascending, from which the
// directions pipeline builds its requests.
//
// The family has no virtual destructor: an algorithm is owned by value by its
// user, never destroyed through this base.
#pragma once

#include <vector>

#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"

class RAZAZOZOVU_EXPORT SpanningPointsAlgorithm {
 public:
  // Never changes points; the result is ordered by index ascending.
  virtual std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) = 0;

 protected:
  SpanningPointsAlgorithm() = default;
  SpanningPointsAlgorithm(const SpanningPointsAlgorithm&) = default;
  SpanningPointsAlgorithm& operator=(const SpanningPointsAlgorithm&) = default;
  ~SpanningPointsAlgorithm() = default;
};

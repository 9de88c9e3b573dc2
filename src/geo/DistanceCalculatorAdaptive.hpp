// The calculator the directions pipeline uses: the "new" rule, with the
// cornering coefficient (getCorneringCoordDistanceCoef) for a pair whose end
// point directly follows a CORNERING point in the trip.
//
// calcDistances replaces the segment kinds with one flag per measured pair of
// that call. One calculator may measure for several threads at once: each
// call's record is made whole before it replaces the previous one, so the
// record is always that of one complete call (the last to finish) plus any
// three-argument measurements made since.
//
// Final: the family has no virtual destructor, so nothing may derive from the
// one calculator the facades own through shared pointers of this type.
#pragma once

#include <cstdint>
#include <vector>

#include "geo/DistanceCalculatorNew.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorAdaptive final : public DistanceCalculatorNew {
 public:
  std::vector<int64_t> calcDistances(const std::vector<razazozovu::RoadEventPoint>& points,
                                     const std::vector<IndexPoint>& list,
                                     bool everySegment) override;
  bool isAdaptive() const override;

  // Whether the trip point just before endIndex is a CORNERING point (whether
  // or not it was selected). The trip's first point has no predecessor, which
  // counts as not CORNERING. Legs are judged by this one test everywhere.
  static bool endFollowsCornering(const std::vector<razazozovu::RoadEventPoint>& points,
                                  uint32_t endIndex);
};

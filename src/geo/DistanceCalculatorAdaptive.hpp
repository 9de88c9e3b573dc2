// The calculator the directions pipeline uses: the "new" rule, with the
// cornering coefficient (getCorneringCoordDistanceCoef) for a pair whose end
// point directly follows a CORNERING point in the trip.
//
// calcDistances clears the segment kinds first, so afterwards they hold one
// flag per measured pair of that call.
#pragma once

#include "geo/DistanceCalculatorNew.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorAdaptive : public DistanceCalculatorNew {
 public:
  std::vector<int64_t> calcDistances(const std::vector<razazozovu::RoadEventPoint>& points,
                                     const std::vector<IndexPoint>& list,
                                     bool everySegment) override;
  bool isAdaptive() const override;
};

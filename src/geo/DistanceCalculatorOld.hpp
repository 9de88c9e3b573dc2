// The "old" road-distance rule: the speed-based estimate wins whenever it is
// at least the great-circle distance (or either is NaN); otherwise the
// great-circle distance times getCoordDistanceCoef. The speed is the mean of
// the two samples' speeds, or the larger of them when the first is at most 0.
// Conversions are those of DistanceCalculator. Kept as an alternative; the
// pipeline does not use it.
#pragma once

#include "geo/DistanceCalculator.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorOld : public DistanceCalculator {
 public:
  int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                       const razazozovu::RoadEventPoint& b) override;
};

// The "new" road-distance rule: the speed-based estimate wins only when it is
// more than twice the great-circle distance; otherwise the great-circle
// distance times a coefficient (getCoordDistanceCoef by default).
//
// Every three-argument calcDistance appends one flag to the segment kinds:
// 1 when the speed-based estimate was chosen, 0 otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "geo/DistanceCalculator.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorNew : public DistanceCalculator {
 public:
  int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                       const razazozovu::RoadEventPoint& b) override;
  // The same rule with an explicit stretch coefficient.
  virtual int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                               const razazozovu::RoadEventPoint& b, double coef);

  // One flag per three-argument measurement since the last clear.
  const std::vector<int16_t>& getSegmentKinds() const { return segmentKinds; }

 protected:
  std::vector<int16_t> segmentKinds;
};

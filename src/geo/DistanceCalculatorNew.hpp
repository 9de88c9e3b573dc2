// The "new" road-distance rule: the speed-based estimate wins only when it is
// more than twice the great-circle distance (a NaN ratio does not); otherwise
// the great-circle distance times a coefficient (getCoordDistanceCoef for the
// two-point form). The speed is the mean of the two samples' speeds, or the
// larger of them when either is below getMinSpeed (metres per second).
// Settings are read at every call. Conversions are those of DistanceCalculator.
//
// Every three-argument calcDistance appends one flag to the segment kinds:
// kBySpeed (1) when the speed-based estimate was chosen, kByCoefficient (0)
// otherwise. Not safe to use from two threads at once.
#pragma once

#include <cstdint>
#include <vector>

#include "geo/DistanceCalculator.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorNew : public DistanceCalculator {
 public:
  static constexpr int16_t kByCoefficient = 0;
  static constexpr int16_t kBySpeed = 1;

  // calcDistance(a, b, getCoordDistanceCoef()), through virtual dispatch.
  int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                       const razazozovu::RoadEventPoint& b) override;
  // The same rule with an explicit stretch coefficient.
  virtual int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                               const razazozovu::RoadEventPoint& b, double coef);

  // One flag per three-argument measurement since the last clear (only
  // DistanceCalculatorAdaptive::calcDistances clears them).
  const std::vector<int16_t>& getSegmentKinds() const { return segmentKinds; }

 protected:
  std::vector<int16_t> segmentKinds;
};

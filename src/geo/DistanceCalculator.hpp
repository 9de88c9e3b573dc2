// Estimates of the road distance travelled between recorded trip points.
//
// A calculator turns two RoadEventPoints into an estimated distance in whole
// metres: the great-circle distance stretched by a coefficient, or the
// distance that the recorded speeds and the elapsed time give, whichever the
// variant's rule picks. calcDistances measures consecutive pairs of a list of
// selected points. Every floating result becomes an integer by truncation
// toward zero; NaN gives 0 and values beyond the int64 range saturate.
//
// The family has no virtual destructor: a calculator is always destroyed as
// its concrete type (shared pointers are made for the concrete type).
#pragma once

#include <cstdint>
#include <vector>

#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculator {
 public:
  // Estimated distance from a to b, metres.
  virtual int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                               const razazozovu::RoadEventPoint& b) = 0;
  // One entry per consecutive pair of list (pair i joins list[i] and
  // list[i + 1]); list indices name positions in points. With everySegment
  // false the odd pairs are not measured and get -1. An empty or one-element
  // list gives an empty result.
  virtual std::vector<int64_t> calcDistances(const std::vector<razazozovu::RoadEventPoint>& points,
                                             const std::vector<IndexPoint>& list,
                                             bool everySegment);
  // True only for DistanceCalculatorAdaptive.
  virtual bool isAdaptive() const;

 protected:
  DistanceCalculator() = default;
  DistanceCalculator(const DistanceCalculator&) = default;
  DistanceCalculator& operator=(const DistanceCalculator&) = default;
  ~DistanceCalculator() = default;
};

// Estimates of the road distance travelled between recorded trip points.
//
// A calculator turns two RoadEventPoints into an estimated distance in whole
// metres: the great-circle distance stretched by a coefficient, or the
// distance that the recorded speeds and the elapsed time give (elapsed time in
// whole seconds times a speed in metres per second), whichever the variant's
// rule picks. calcDistances measures consecutive pairs of a list of selected
// points.
//
// Every operation is defined for every input:
//  - the elapsed time is (b.time - a.time) / 1000 in whole seconds, truncated
//    toward zero; a time difference beyond the int64 range saturates;
//  - every floating estimate becomes an integer by truncation toward zero;
//    NaN (from NaN coordinates or speeds, or 0 / 0) gives 0 and infinite or
//    huge estimates saturate at the int64 limits;
//  - an index point naming a position outside the trip's points throws
//    std::out_of_range.
//
// The family has no virtual destructor: a calculator is always destroyed as
// its concrete type (shared pointers are made for the concrete type).
#pragma once

#include <cstddef>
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

  // Whole seconds from a.time to b.time (milliseconds), truncated toward zero.
  static double elapsedSeconds(const razazozovu::RoadEventPoint& a,
                               const razazozovu::RoadEventPoint& b);

  // The pair loop of calcDistances: measure(a, b, endIndex) for every measured
  // pair (endIndex is list[i + 1].index), -1 for the skipped odd pairs.
  template <typename Measure>
  static std::vector<int64_t> measurePairs(const std::vector<razazozovu::RoadEventPoint>& points,
                                           const std::vector<IndexPoint>& list, bool everySegment,
                                           Measure&& measure) {
    std::vector<int64_t> distances;
    if (list.size() < 2) return distances;
    distances.reserve(list.size() - 1);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      if (i % 2 == 1 && !everySegment) {
        distances.push_back(NOT_MEASURED);
        continue;
      }
      const uint32_t endIndex = list[i + 1].index;
      distances.push_back(measure(points.at(list[i].index), points.at(endIndex), endIndex));
    }
    return distances;
  }

  static constexpr int64_t NOT_MEASURED = -1;
};

/*
 * Holds the parts that all the calculators share. The default pair loop measures each selected
 * pair through the virtual calcDistance, and elapsed time is taken in whole seconds for every
 * speed-based estimate.
 */
#include "geo/DistanceCalculator.hpp"

#include <limits>

using razazozovu::RoadEventPoint;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

// b - a, saturating at the int64 limits instead of overflowing.
int64_t saturatingDifference(int64_t b, int64_t a) {
  int64_t difference = 0;
  // __builtin_sub_overflow reports overflow. When it happens, the true difference has the opposite
  // sign of a. Example: b = max and a = -1 saturate to max.
  if (!__builtin_sub_overflow(b, a, &difference)) return difference;
  return a < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

std::vector<int64_t> DistanceCalculator::calcDistances(const std::vector<RoadEventPoint>& points,
                                                       const std::vector<IndexPoint>& list,
                                                       bool everySegment) {
  return measurePairs(points, list, everySegment,
                      [this](const RoadEventPoint& a, const RoadEventPoint& b, uint32_t) {
                        return calcDistance(a, b);
                      });
}

bool DistanceCalculator::isAdaptive() const { return false; }

double DistanceCalculator::elapsedSeconds(const RoadEventPoint& a, const RoadEventPoint& b) {
  // Whole seconds: the milliseconds left over are dropped.
  const int64_t wholeSeconds = saturatingDifference(b.time, a.time) / kMillisecondsPerSecond;
  return static_cast<double>(wholeSeconds);
}

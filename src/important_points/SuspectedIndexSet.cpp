#include "important_points/SuspectedIndexSet.hpp"

#include "common/NumericConversion.hpp"

namespace {

// Leaving the middle point out must shorten the two legs by at least a fifth.
constexpr double kBypassLimitFactor = 0.8;

// a + b metres as a double: the 64-bit sum where it exists, otherwise the sum
// of the two doubles (defined for every pair of distances).
double sumOfDistances(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return static_cast<double>(a) + static_cast<double>(b);
  return static_cast<double>(sum);
}

}  // namespace

SuspectedIndexSet SuspectedIndexSet::forLeg(const std::vector<int64_t>& legDistances,
                                            const std::vector<int64_t>& approximations,
                                            const std::vector<IndexPoint>& list, size_t i,
                                            DistanceTest test) {
  // i - 1 wraps to the largest size_t for i = 0, which at() refuses.
  const int64_t before = legDistances.at(i - 1);
  const int64_t after = legDistances.at(i);
  SuspectedIndexSet set;
  set.legsDistance = sumOfDistances(before, after);
  set.test = test;
  set.bypassLimit = kBypassLimitFactor * set.legsDistance;
  set.prevIndex = numeric::wrapToInt32(list.at(i - 1).index);
  set.middleIndex = numeric::wrapToInt32(list.at(i).index);
  set.nextIndex = numeric::wrapToInt32(list.at(i + 1).index);
  set.legDistanceBefore = numeric::saturateToInt32(before);
  set.legDistanceAfter = numeric::saturateToInt32(after);
  set.approxDistanceBefore = numeric::saturateToInt32(approximations.at(i - 1));
  set.approxDistanceAfter = numeric::saturateToInt32(approximations.at(i));
  set.positions = {i - 1, i, i + 1};
  return set;
}

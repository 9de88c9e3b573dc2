#include "important_points/SuspectedIndexSet.hpp"

#include "razazozovu/NumericConversion.hpp"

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

std::optional<SuspectedIndexSet::Positions> SuspectedIndexSet::locate(
    const std::vector<IndexPoint>& list, bool sameList) const {
  if (sameList) return positions;
  // The list is ordered by index: each point is the first entry with its trip
  // index after the point before it, so a point chosen twice that is still
  // there twice keeps both of its entries.
  size_t from = 0;
  const auto findFrom = [&list, &from](int32_t tripIndex) -> std::optional<size_t> {
    for (size_t k = from; k < list.size(); ++k) {
      if (numeric::wrapToInt32(list[k].index) == tripIndex) {
        from = k + 1;
        return k;
      }
    }
    return std::nullopt;
  };
  const std::optional<size_t> prev = findFrom(prevIndex);
  if (!prev) return std::nullopt;
  const std::optional<size_t> middle = findFrom(middleIndex);
  if (!middle) return std::nullopt;
  const std::optional<size_t> next = findFrom(nextIndex);
  if (!next) return std::nullopt;
  return Positions{*prev, *middle, *next};
}

std::vector<int> SuspectedIndexSet::getRemoveIndex(double bypassDistance,
                                                   std::vector<IndexPoint>& list,
                                                   const Positions& at) const {
  if (bypassDistance <= bypassLimit) return {middleIndex};
  // A and B: the earlier and the later end of the significantly longer leg.
  const bool afterBigger = test == DistanceTest::LEG_AFTER_BIGGER;
  IndexPoint& a = list.at(afterBigger ? at.middle : at.prev);
  IndexPoint& b = list.at(afterBigger ? at.next : at.middle);
  const int32_t aIndex = afterBigger ? middleIndex : prevIndex;
  const int32_t bIndex = afterBigger ? nextIndex : middleIndex;
  if (a.priority == b.priority) {
    if (a.kept) return {aIndex, bIndex};
    a.kept = true;
    return {bIndex};
  }
  // The lower-priority end is the candidate; the other is spared once.
  const bool aIsCandidate = a.priority < b.priority;
  IndexPoint& keeper = aIsCandidate ? b : a;
  const int32_t keeperIndex = aIsCandidate ? bIndex : aIndex;
  const int32_t candidateIndex = aIsCandidate ? aIndex : bIndex;
  if (keeper.kept) return {keeperIndex};
  keeper.kept = true;
  return {candidateIndex};
}

// The three important points around one place where a run of significantly
// longer legs begins or ends, and the decision which of them to drop once the
// road distance of the bypass (from the point before to the point after the
// middle one) is known.
//
// A set is made for leg i of an important-point list (leg i joins important
// points i and i + 1): the middle point is important point i, the previous
// point i - 1 and the next point i + 1. The set holds no reference into the
// list: it keeps the three positions in the list it was made on, and the
// points' trip indices, which find them again in a list that has changed since
// (see locate). Distances are metres.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "razazozovu/Export.hpp"
#include "records/IndexPoint.hpp"

class RAZAZOZOVU_EXPORT SuspectedIndexSet {
 public:
  // Which of the two legs meeting at the middle point is the significantly
  // longer one.
  enum class DistanceTest : int32_t {
    LEG_BEFORE_BIGGER = 0,  // leg i - 1, ending at the middle point
    LEG_AFTER_BIGGER = 1,   // leg i, starting at the middle point
  };

  // Positions of the previous, middle and next points in an important-point list.
  struct Positions {
    size_t prev;
    size_t middle;
    size_t next;
  };

  // The set for leg i (1 <= i < legDistances.size()) of list, whose legs have
  // the road distances legDistances and the approximations approximations.
  // Throws std::out_of_range when a leg or point is missing.
  static SuspectedIndexSet forLeg(const std::vector<int64_t>& legDistances,
                                  const std::vector<int64_t>& approximations,
                                  const std::vector<IndexPoint>& list, size_t i, DistanceTest test);

  // Where the three points are in list. When list is the very list the set was
  // made on (unchanged since), the stored positions, exactly: a point chosen
  // twice stays two entries. Otherwise the points are found again by trip
  // index, each after the one before it in the list (list is ordered by
  // index); empty when any of them is gone.
  std::optional<Positions> locate(const std::vector<IndexPoint>& list, bool sameList) const;

  // The trip indices to drop for a bypass of bypassDistance metres, given the
  // three points at `at` in list. With A and B the earlier and later end of
  // the significantly longer leg:
  //  - a bypass of at most bypassLimit drops the middle point;
  //  - otherwise the lower-priority end is dropped and the other marked kept,
  //    unless that one is already kept: then it is dropped and the
  //    lower-priority end stays;
  //  - with equal priorities B is dropped and A marked kept, unless A is
  //    already kept: then both are dropped.
  // At most one kept mark is set, on an entry of list. Throws
  // std::out_of_range when a position is outside list.
  std::vector<int> getRemoveIndex(double bypassDistance, std::vector<IndexPoint>& list,
                                  const Positions& at) const;

  double legsDistance = 0;  // road distance of leg i - 1 plus that of leg i
  DistanceTest test = DistanceTest::LEG_BEFORE_BIGGER;
  double bypassLimit = 0;  // 0.8 * legsDistance
  int32_t prevIndex = 0;   // trip index of important point i - 1
  int32_t middleIndex = 0;
  int32_t nextIndex = 0;
  // Kept for inspection (saturated into int32); the decision reads none of them.
  int32_t legDistanceBefore = 0;
  int32_t legDistanceAfter = 0;
  int32_t approxDistanceBefore = 0;
  int32_t approxDistanceAfter = 0;
  // Positions of the three points in the list the set was made on.
  Positions positions{0, 0, 0};
};

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "TripPoints.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/FilterPointsAlgo.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "important_points/SuspectedIndexSet.hpp"

namespace {

using razazozovu::RoadEventPoint;
using Leg = SuspectedIndexSet::DistanceTest;
using Indices = std::vector<int64_t>;

constexpr const char* kEmptyLists = "lists can not be empty";
constexpr const char* kCountMismatch =
    "legs distances count and approximate distances size are different";

// ---- The decision of one set ----------------------------------------------

struct RemoveCase {
  const char* name;
  Leg test;
  double bypass;
  std::array<int32_t, 3> priorities;  // previous, middle, next
  std::array<bool, 3> keptBefore;
  std::vector<int> removed;
  std::array<bool, 3> keptAfter;
};

void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }

class RemoveIndex : public ::testing::TestWithParam<RemoveCase> {};

// Points at trip indices 3 (previous), 7 (middle) and 9 (next); legs of 600
// and 400 m: legsDistance 1000, bypassLimit 800.
TEST_P(RemoveIndex, DecidesByBypassThenPriorityThenKeptMarks) {
  const RemoveCase& c = GetParam();
  const auto trip = trip_points::eastward(10);
  std::vector<IndexPoint> list = trip_points::indexPoints(trip, {3, 7, 9});
  for (size_t k = 0; k < 3; ++k) {
    list[k].priority = c.priorities[k];
    list[k].kept = c.keptBefore[k];
  }
  const SuspectedIndexSet set = SuspectedIndexSet::forLeg({600, 400}, {500, 500}, list, 1, c.test);
  ASSERT_EQ(set.bypassLimit, 800.0);

  EXPECT_EQ(set.getRemoveIndex(c.bypass, list, set.positions), c.removed);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(list[k].kept, c.keptAfter[k]) << "point " << k;
}

constexpr std::array<int32_t, 3> kEqual{0, 0, 0};
constexpr std::array<bool, 3> kNone{false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Table, RemoveIndex,
    ::testing::Values(
        // Leaving the middle point out saves at least a fifth: it goes.
        RemoveCase{
            "BypassAtLimitDropsMiddle", Leg::LEG_AFTER_BIGGER, 800, kEqual, kNone, {7}, kNone},
        RemoveCase{"BypassAtLimitIgnoresMarks",
                   Leg::LEG_BEFORE_BIGGER,
                   800,
                   kEqual,
                   {true, true, true},
                   {7},
                   {true, true, true}},
        // Equal priorities: B goes and A is spared, once.
        RemoveCase{"EqualAfterBiggerDropsNext",
                   Leg::LEG_AFTER_BIGGER,
                   801,
                   kEqual,
                   kNone,
                   {9},
                   {false, true, false}},
        RemoveCase{"EqualBeforeBiggerDropsMiddle",
                   Leg::LEG_BEFORE_BIGGER,
                   801,
                   kEqual,
                   kNone,
                   {7},
                   {true, false, false}},
        RemoveCase{"EqualWithAAlreadyKeptDropsBoth",
                   Leg::LEG_AFTER_BIGGER,
                   801,
                   kEqual,
                   {false, true, false},
                   {7, 9},
                   {false, true, false}},
        // Different priorities: the lower one goes, the other is spared once.
        RemoveCase{"LowerPriorityADropped",
                   Leg::LEG_AFTER_BIGGER,
                   801,
                   {0, 1, 2},
                   kNone,
                   {7},
                   {false, false, true}},
        RemoveCase{"LowerPriorityBDropped",
                   Leg::LEG_AFTER_BIGGER,
                   801,
                   {0, 2, 1},
                   kNone,
                   {9},
                   {false, true, false}},
        RemoveCase{"KeeperAlreadyKeptIsDroppedInstead",
                   Leg::LEG_AFTER_BIGGER,
                   801,
                   {0, 1, 2},
                   {false, false, true},
                   {9},
                   {false, false, true}},
        RemoveCase{"KeeperAAlreadyKeptIsDroppedInstead",
                   Leg::LEG_BEFORE_BIGGER,
                   801,
                   {2, 1, 0},
                   {true, false, false},
                   {3},
                   {true, false, false}}),
    [](const ::testing::TestParamInfo<RemoveCase>& param) { return param.param.name; });

// ---- Finding a set's points -------------------------------------------------

TEST(SuspectedIndexSetLocate, ExactPositionsKeepAPointChosenTwiceAsTwoEntries) {
  const auto trip = trip_points::eastward(12);
  // The greedy selection may choose trip point 5 twice.
  std::vector<IndexPoint> list = trip_points::indexPoints(trip, {0, 2, 5, 5, 9});
  const SuspectedIndexSet set =
      SuspectedIndexSet::forLeg({1, 1, 1, 1}, {1, 1, 1, 1}, list, 2, Leg::LEG_AFTER_BIGGER);

  const std::optional<SuspectedIndexSet::Positions> exact = set.locate(list, true);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->middle, 2u);
  EXPECT_EQ(exact->next, 3u);
  // Equal priorities: the middle entry (A) is spared, the second 5 reported.
  EXPECT_EQ(set.getRemoveIndex(1e9, list, *exact), std::vector<int>{5});
  EXPECT_TRUE(list[2].kept);
  EXPECT_FALSE(list[3].kept);
}

TEST(SuspectedIndexSetLocate, ChangedListFindsThePointsByTripIndexOrNotAtAll) {
  const auto trip = trip_points::eastward(12);
  const std::vector<IndexPoint> original = trip_points::indexPoints(trip, {0, 2, 5, 5, 9});
  const SuspectedIndexSet set =
      SuspectedIndexSet::forLeg({1, 1, 1, 1}, {1, 1, 1, 1}, original, 2, Leg::LEG_AFTER_BIGGER);

  // Trip point 0 gone: the three points moved one place up.
  const std::vector<IndexPoint> shifted = trip_points::indexPoints(trip, {2, 5, 5, 9});
  const auto found = set.locate(shifted, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->prev, 0u);
  EXPECT_EQ(found->middle, 1u);
  EXPECT_EQ(found->next, 2u);

  // The previous point gone, or the duplicate reduced to one entry: no set.
  EXPECT_FALSE(set.locate(trip_points::indexPoints(trip, {0, 5, 5, 9}), false));
  EXPECT_FALSE(set.locate(trip_points::indexPoints(trip, {0, 2, 5, 9}), false));
  EXPECT_FALSE(set.locate({}, false));
}

// ---- The filter's index lists -----------------------------------------------

struct FilterRefinement : ::testing::Test {
  // Important points at trip 3, 7, 9, 12; point 9 has the higher priority.
  // Legs normal, bigger, normal: sets at leg 1 (after bigger: 3, 7, 9) and
  // leg 2 (before bigger: 7, 9, 12); both have legsDistance 3000, limit 2400.
  void SetUp() override {
    list[2].priority = 1;
    filter.getPointsOfSuspectedDistances(trip, {1000, 2000, 1000}, {1000, 1000, 1000}, list);
  }
  std::vector<RoadEventPoint> trip = trip_points::eastward(13);
  std::vector<IndexPoint> list = trip_points::indexPoints(trip, {3, 7, 9, 12});
  FilterPointsAlgo filter{std::make_shared<DistanceCalculatorAdaptive>()};
};

TEST_F(FilterRefinement, TwoSetsReportingTheSameIndexGiveItOnce) {
  // Set 1: short bypass, its middle point 7. Set 2: long bypass, A = 7 has
  // the lower priority, so 7 again, and 9 is spared.
  const Indices& incorrect = filter.getIncorrectIndexesBySuspectedPoints(
      {100, 0, 5000}, {900, -1, 900}, list, FilterPointsAlgo::SetLookup::EXACT_POSITIONS);
  EXPECT_EQ(incorrect, (Indices{7}));
  EXPECT_EQ(filter.getIncorrectIndexes(), (Indices{7}));
  EXPECT_TRUE(list[2].kept);
}

TEST_F(FilterRefinement, SetWithUnmeasuredBypassIsSkipped) {
  EXPECT_EQ(filter.getIncorrectIndexesBySuspectedPoints(
                {100, 0, 5000}, {900, -1, -1}, list, FilterPointsAlgo::SetLookup::EXACT_POSITIONS),
            (Indices{7}));
  EXPECT_FALSE(list[2].kept) << "set 2 decided nothing";
}

TEST_F(FilterRefinement, CountMismatchThrows) {
  try {
    filter.getIncorrectIndexesBySuspectedPoints({100, 0}, {900, -1, 900}, list,
                                                FilterPointsAlgo::SetLookup::EXACT_POSITIONS);
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), kCountMismatch);
  }
}

TEST(FilterIndexes, AddIncorrectPointIndexLeavesOutOnlyARepeatOfTheLast) {
  FilterPointsAlgo filter(std::make_shared<DistanceCalculatorAdaptive>());
  // The leg-wise check fills the list the same way; start from an empty one.
  filter.getIncorrectIndexesByImportantPoints({}, {}, {});
  for (int index : {7, 7, 3, 7, -1}) filter.addIncorrectPointIndex(index);
  EXPECT_EQ(filter.getIncorrectIndexes(), (Indices{7, 3, 7, -1}));
}

TEST(FilterIndexes, ExcludeIncorrectPointsRemovesEveryEntryOfAnIndex) {
  const auto trip = trip_points::eastward(10);
  std::vector<IndexPoint> list = trip_points::indexPoints(trip, {1, 4, 4, 6, 9});
  const std::vector<IndexPoint> reduced = FilterPointsAlgo::excludeIncorrectPoints(list, {4, 9, 8});
  EXPECT_EQ(trip_points::indicesOf(list), (Indices{1, 6}));
  EXPECT_EQ(trip_points::indicesOf(reduced), (Indices{1, 6}));
}

struct LegWiseCase {
  const char* name;
  std::vector<int64_t> legDistances;  // approximations are 1000 each
  Indices incorrect;
};

void PrintTo(const LegWiseCase& c, std::ostream* os) { *os << c.name; }

class LegWise : public ::testing::TestWithParam<LegWiseCase> {};

// Important points at trip 0, 2, 4, 6, 8.
TEST_P(LegWise, NamesTheEndsOfEverySignificantlyBiggerLeg) {
  const auto trip = trip_points::eastward(10);
  const auto list = trip_points::indexPoints(trip, {0, 2, 4, 6, 8});
  FilterPointsAlgo filter(std::make_shared<DistanceCalculatorAdaptive>());
  EXPECT_EQ(filter.getIncorrectIndexesByImportantPoints(GetParam().legDistances,
                                                        {1000, 1000, 1000, 1000}, list),
            GetParam().incorrect);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LegWise,
    ::testing::Values(LegWiseCase{"NoneBigger", {1000, 1600, 1000, 1000}, {}},
                      LegWiseCase{"FirstLegNamesItsEnd", {1601, 1000, 1000, 1000}, {2}},
                      LegWiseCase{"InnerLegNamesBothEnds", {1000, 1000, 2000, 1000}, {4, 6}},
                      LegWiseCase{"LastLegNamesItsStart", {1000, 1000, 1000, 2000}, {6}},
                      LegWiseCase{"SharedEndOnce", {1000, 2000, 2000, 1000}, {2, 4, 6}}),
    [](const ::testing::TestParamInfo<LegWiseCase>& param) { return param.param.name; });

TEST(FilterIndexes, LegWiseCountMismatchThrows) {
  FilterPointsAlgo filter(std::make_shared<DistanceCalculatorAdaptive>());
  EXPECT_THROW(filter.getIncorrectIndexesByImportantPoints({1, 2}, {1}, {}), std::logic_error);
}

// ---- Through the facade -------------------------------------------------------

// A facade on an eastward trip whose every point is important; leg distances
// are the legs' own approximations, times two where a leg is to be bigger.
class FacadeRefinement : public ::testing::Test {
 protected:
  void setTrip(std::vector<RoadEventPoint> trip) {
    trip_ = std::move(trip);
    facade.setRoadEventPoints(trip_);
  }
  // Road distances of the current important points' legs, bigger ones doubled.
  Indices legs(const std::vector<size_t>& bigger) const {
    DistanceCalculatorAdaptive calculator;
    Indices distances = calculator.calcDistances(trip_, facade.getState().importantPoints, true);
    for (size_t leg : bigger) distances.at(leg) *= 2;
    return distances;
  }
  // Bypass legs far too long, joining legs 0: the priority rules decide.
  Indices longBypasses() const {
    const size_t pairPoints = facade.getState().suspectedPoints.size();
    Indices distances(pairPoints > 0 ? pairPoints - 1 : 0, 0);
    for (size_t leg = 0; leg < distances.size(); leg += 2) distances[leg] = 1000000;
    return distances;
  }
  Indices remaining() { return facade.getImportantPointIndices(); }

  std::vector<RoadEventPoint> trip_;
  ListImportantPoints facade;
};

TEST_F(FacadeRefinement, SparedPointIsDroppedByTheNextSetThatNamesIt) {
  setTrip(trip_points::eastward(5));
  // Leg 1 bigger: sets (0, 1, 2) after bigger and (1, 2, 3) before bigger.
  ASSERT_FALSE(facade.getPointsOfSuspectedDistances(legs({1})).empty());
  // Set 1 drops 2 and spares 1; set 2 has A = 1, already spared: 1 and 2.
  EXPECT_EQ(facade.refineRoadEventPoints(longBypasses()), (Indices{2, 1, 2}));
  EXPECT_FALSE(facade.hasError());
  EXPECT_EQ(facade.getState().incorrectIndexes, (Indices{2, 1, 2}));
  EXPECT_EQ(remaining(), (Indices{0, 3, 4}));
}

TEST_F(FacadeRefinement, KeptMarksPersistUntilTheNextTrip) {
  setTrip(trip_points::eastward(6));
  // First leg bigger: one set (0, 1, 2) before bigger, A = 0 spared, 1 dropped.
  facade.getPointsOfSuspectedDistances(legs({0}));
  EXPECT_EQ(facade.refineRoadEventPoints(longBypasses()), (Indices{1}));
  EXPECT_TRUE(facade.getState().importantPoints.at(0).kept);

  // Again on the reduced points: A = 0 was spared before, so both go.
  facade.getPointsOfSuspectedDistances(legs({0}));
  EXPECT_EQ(facade.refineRoadEventPoints(longBypasses()), (Indices{0, 2}));
  EXPECT_EQ(remaining(), (Indices{3, 4, 5}));

  // A new trip starts unmarked.
  setTrip(trip_points::eastward(6));
  facade.getPointsOfSuspectedDistances(legs({0}));
  EXPECT_EQ(facade.refineRoadEventPoints(longBypasses()), (Indices{1}));
}

// Detection, then a turn-filter refinement that removes a point, then
// refineRoadEventPoints with the sets of that detection: the sets whose
// points are gone are skipped, the others find their points again by trip
// index and mark the facade's entries.
TEST_F(FacadeRefinement, SetsAfterTurnFilterRemovedAPointFindTheirPointsByTripIndex) {
  // Important points p0..p6 at trip positions 0, 2, ..., 12.
  setTrip(trip_points::everyOtherValid(7));
  // Legs 1 and 4 bigger: sets (p0 p1 p2), (p1 p2 p3), (p3 p4 p5), (p4 p5 p6).
  ASSERT_FALSE(facade.getPointsOfSuspectedDistances(legs({1, 4})).empty());
  ASSERT_EQ(facade.getFilter().getIndexSets().size(), 4u);
  const Indices bypassLegs = longBypasses();

  // Leg 1 twisted, more so around p1 (4) than p2 (3): p1 (trip 2) goes.
  EXPECT_EQ(facade.refinePointsWithTurnFilter({}, {1, 3, 0, 0, 0, 0}), (Indices{2}));
  ASSERT_EQ(remaining(), (Indices{0, 4, 6, 8, 10, 12}));

  // The first two sets lost p1. Set 3: p5 (10) dropped, p4 spared; set 4:
  // A = p4, spared before, so p4 (8) and p5 (10).
  EXPECT_EQ(facade.refineRoadEventPoints(bypassLegs), (Indices{10, 8, 10}));
  EXPECT_FALSE(facade.hasError());
  EXPECT_EQ(remaining(), (Indices{0, 4, 6, 12}));
}

// The failures of refineRoadEventPoints leave the important points as they
// are and return the previous refinement's result.
TEST_F(FacadeRefinement, FailuresReturnThePreviousResult) {
  setTrip(trip_points::eastward(6));
  facade.getPointsOfSuspectedDistances(legs({0}));
  const Indices bypassLegs = longBypasses();
  ASSERT_EQ(facade.refineRoadEventPoints(bypassLegs), (Indices{1}));
  const Indices before = remaining();

  struct Failure {
    Indices legDistances;
    const char* message;
  };
  const Failure failures[] = {{{}, kEmptyLists}, {{500, 0, 500, 0}, kCountMismatch}};
  for (const Failure& f : failures) {
    EXPECT_EQ(facade.refineRoadEventPoints(f.legDistances), (Indices{1}));
    EXPECT_TRUE(facade.hasError());
    EXPECT_EQ(facade.getErrorMessage(), f.message);
    EXPECT_EQ(remaining(), before);
  }

  // A detection that finds nothing leaves no bypass leg to match.
  EXPECT_TRUE(facade.getPointsOfSuspectedDistances(legs({})).empty());
  EXPECT_EQ(facade.refineRoadEventPoints({500}), (Indices{1}));
  EXPECT_EQ(facade.getErrorMessage(), kCountMismatch);

  // No important points: a new (empty) trip also empties the previous result.
  setTrip({});
  EXPECT_TRUE(facade.refineRoadEventPoints({500}).empty());
  EXPECT_EQ(facade.getErrorMessage(), kEmptyLists);
}

}  // namespace

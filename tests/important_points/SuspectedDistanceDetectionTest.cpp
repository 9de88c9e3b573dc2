/*
 * Tests how FilterPointsAlgo and the ListImportantPoints facade find suspected distances. Each leg
 * between consecutive important points is compared with its approximation, and it counts as bigger
 * only when strictly above a coefficient times that approximation. Every switch between a normal
 * and a bigger leg records a SuspectedIndexSet around the point where the two legs meet. That
 * set's previous and next points become a suspected pair. Table cases check sets and pairs on a
 * fixed five-point list, and further tests cover the cornering coefficient, mismatched counts, the
 * comparison itself, and the facade's requests, error state and bypass distances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "TripPoints.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/FilterPointsAlgo.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using Leg = SuspectedIndexSet::DistanceTest;

// Text of the std::logic_error thrown when leg distances and approximations differ in count; the
// facade reports the same message.
constexpr const char* kCountMismatch =
    "legs distances count and approximate distances size are different";

// Five important points at trip positions 0, 2, 4, 6, 8 of a ten-point trip;
// every leg's approximation is 1000 m.
struct Detection : ::testing::Test {
  std::vector<RoadEventPoint> trip = trip_points::eastward(10);
  std::vector<IndexPoint> list = trip_points::indexPoints(trip, {0, 2, 4, 6, 8});
  // Four legs join the five listed points, so a detection here takes exactly four leg distances.
  const std::vector<int64_t> approximations{1000, 1000, 1000, 1000};
  // The adaptive calculator is what brings the 1.75 cornering coefficient used further down.
  FilterPointsAlgo filter{std::make_shared<DistanceCalculatorAdaptive>()};
};

struct ExpectedSet {
  Leg test;
  int32_t prev, middle, next;  // trip indices
};

struct DetectionCase {
  const char* name;
  std::vector<int64_t> legDistances;
  std::vector<ExpectedSet> sets;
  std::vector<int64_t> suspected;  // trip indices of the pairs, pair after pair
};

void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.name; }

class DetectionTable : public Detection, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(DetectionTable, RecordsEveryChangeBetweenNormalAndBiggerLegs) {
  const DetectionCase& c = GetParam();
  const std::vector<IndexPoint> pairs =
      filter.getPointsOfSuspectedDistances(trip, c.legDistances, approximations, list);

  // The returned pairs and the pairs the filter keeps must agree.
  EXPECT_EQ(trip_points::indicesOf(pairs), c.suspected);
  EXPECT_EQ(trip_points::indicesOf(filter.getSuspectedPoints()), c.suspected);
  const std::vector<SuspectedIndexSet>& sets = filter.getIndexSets();
  ASSERT_EQ(sets.size(), c.sets.size());
  for (size_t k = 0; k < sets.size(); ++k) {
    const SuspectedIndexSet& got = sets[k];
    const ExpectedSet& want = c.sets[k];
    EXPECT_EQ(got.test, want.test) << "set " << k;
    EXPECT_EQ(got.prevIndex, want.prev) << "set " << k;
    EXPECT_EQ(got.middleIndex, want.middle) << "set " << k;
    EXPECT_EQ(got.nextIndex, want.next) << "set " << k;
    // The set of leg i sits at positions i - 1, i, i + 1 of the list.
    const size_t leg = static_cast<size_t>(want.middle / 2);
    EXPECT_EQ(got.positions.prev, leg - 1);
    EXPECT_EQ(got.positions.middle, leg);
    EXPECT_EQ(got.positions.next, leg + 1);
    const int64_t before = c.legDistances[leg - 1];
    const int64_t after = c.legDistances[leg];
    EXPECT_EQ(got.legsDistance, static_cast<double>(before + after));
    // The limit is 0.8 of both legs together: legs 2000 and 1000 make 3000 and a limit of 2400.
    EXPECT_EQ(got.bypassLimit, 0.8 * static_cast<double>(before + after));
    EXPECT_EQ(got.legDistanceBefore, before);
    EXPECT_EQ(got.legDistanceAfter, after);
    EXPECT_EQ(got.approxDistanceBefore, 1000);
    EXPECT_EQ(got.approxDistanceAfter, 1000);
  }
}

// In NormalBiggerNormalNormal the bigger leg 1 starts at trip index 2 (LEG_AFTER_BIGGER) and ends
// at 4 (LEG_BEFORE_BIGGER), giving pairs 0-4 and 2-6. A run of only normal or only bigger legs has
// no switch, so it records nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, DetectionTable,
    ::testing::Values(
        DetectionCase{"AllNormal", {1000, 1000, 1000, 1000}, {}, {}},
        DetectionCase{"AllBigger", {2000, 2000, 2000, 2000}, {}, {}},
        DetectionCase{"NormalBiggerNormalNormal",
                      {1000, 2000, 1000, 1000},
                      {{Leg::LEG_AFTER_BIGGER, 0, 2, 4}, {Leg::LEG_BEFORE_BIGGER, 2, 4, 6}},
                      {0, 4, 2, 6}},
        DetectionCase{"FirstLegBigger",
                      {2000, 1000, 1000, 1000},
                      {{Leg::LEG_BEFORE_BIGGER, 0, 2, 4}},
                      {0, 4}},
        DetectionCase{"RunOpenAtTheLastLeg",
                      {1000, 1000, 1000, 2000},
                      {{Leg::LEG_AFTER_BIGGER, 4, 6, 8}},
                      {4, 8}},
        // 1.6 times the approximation is not significantly bigger; a metre more is.
        DetectionCase{"ExactlyTheCoefficientIsNormal", {1000, 1600, 1000, 1000}, {}, {}},
        DetectionCase{"OneMetreMoreIsBigger",
                      {1000, 1601, 1000, 1000},
                      {{Leg::LEG_AFTER_BIGGER, 0, 2, 4}, {Leg::LEG_BEFORE_BIGGER, 2, 4, 6}},
                      {0, 4, 2, 6}},
        DetectionCase{"Alternating",
                      {1000, 2000, 1000, 2000},
                      {{Leg::LEG_AFTER_BIGGER, 0, 2, 4},
                       {Leg::LEG_BEFORE_BIGGER, 2, 4, 6},
                       {Leg::LEG_AFTER_BIGGER, 4, 6, 8}},
                      {0, 4, 2, 6, 4, 8}}),
    [](const ::testing::TestParamInfo<DetectionCase>& param) { return param.param.name; });

TEST_F(Detection, LegEndingAfterCorneringPointIsJudgedWithItsOwnCoefficient) {
  // Trip point 3 is a CORNERING point, just before important point 2 (trip
  // index 4), the end of leg 1: that leg is judged with 1.75 instead of 1.6.
  trip[3].mtype = PointType::CORNERING;
  filter.getPointsOfSuspectedDistances(trip, {1000, 1700, 1000, 1000}, approximations, list);
  EXPECT_TRUE(filter.getIndexSets().empty());
  // 1751 exceeds 1.75 × 1000 = 1750, so leg 1 turns bigger and gives the two sets of its start and
  // end.
  filter.getPointsOfSuspectedDistances(trip, {1000, 1751, 1000, 1000}, approximations, list);
  EXPECT_EQ(filter.getIndexSets().size(), 2u);

  // Only the adaptive calculator brings the cornering coefficient.
  FilterPointsAlgo plain(std::make_shared<DistanceCalculatorNew>());
  // Here the 1.6 coefficient applies, so 1700 already exceeds 1600.
  plain.getPointsOfSuspectedDistances(trip, {1000, 1700, 1000, 1000}, approximations, list);
  EXPECT_EQ(plain.getIndexSets().size(), 2u);
}

TEST_F(Detection, CountMismatchThrowsAndKeepsTheEarlierDetection) {
  filter.getPointsOfSuspectedDistances(trip, {1000, 2000, 1000, 1000}, approximations, list);
  ASSERT_EQ(filter.getIndexSets().size(), 2u);
  try {
    // Three leg distances against four approximations must throw before the earlier results are
    // replaced.
    filter.getPointsOfSuspectedDistances(trip, {1000, 2000, 1000}, approximations, list);
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), kCountMismatch);
  }
  // The two sets and four pair points of the earlier call are still there.
  EXPECT_EQ(filter.getIndexSets().size(), 2u);
  EXPECT_EQ(filter.getSuspectedPoints().size(), 4u);
}

TEST(SignificantlyBigger, IsStrictlyAboveCoefficientTimesApproximation) {
  EXPECT_FALSE(FilterPointsAlgo::isDirectionDistanceSignificantlyBigger(1600, 1000, 1.6));
  EXPECT_TRUE(FilterPointsAlgo::isDirectionDistanceSignificantlyBigger(1601, 1000, 1.6));
  // Any comparison with NaN is false, so a NaN coefficient never makes a leg bigger.
  EXPECT_FALSE(FilterPointsAlgo::isDirectionDistanceSignificantlyBigger(1600, 1000, std::nan("")));
}

// Through the facade, with the legs approximated along the trip itself.
struct FacadeDetection : ::testing::Test {
  // The approximations are the adaptive calculator's distances between consecutive trip points 0
  // to 4, one per leg.
  void SetUp() override {
    facade.setRoadEventPoints(trip);
    DistanceCalculatorAdaptive calculator;
    approximations =
        calculator.calcDistances(trip, trip_points::indexPoints(trip, {0, 1, 2, 3, 4}), true);
  }
  std::vector<RoadEventPoint> trip = trip_points::eastward(5);
  ListImportantPoints facade;
  std::vector<int64_t> approximations;
};

TEST_F(FacadeDetection, BiggerSecondLegGivesOneRequestThroughPoints0213) {
  std::vector<int64_t> legs = approximations;
  // Doubling leg 1, from point 1 to point 2, gives switches at points 1 and 2 and pairs 0-2 and
  // 1-3, which the facade joins into one request in pair order.
  legs[1] *= 2;
  const std::vector<std::vector<LatLng>> requests = facade.getPointsOfSuspectedDistances(legs);
  EXPECT_FALSE(facade.hasError());
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].size(), 4u);
  const size_t order[] = {0, 2, 1, 3};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(requests[0][k].lng, trip[order[k]].lng) << k;
    EXPECT_EQ(requests[0][k].speed, trip[order[k]].speed) << k;
  }
  EXPECT_EQ(trip_points::indicesOf(facade.getState().suspectedPoints),
            (std::vector<int64_t>{0, 2, 1, 3}));

  // The bypasses 0-2 and 1-3 measured, the joining leg 2-1 not.
  DistanceCalculatorAdaptive calculator;
  EXPECT_EQ(facade.getApproximateSuspectedDistances(),
            (std::vector<int64_t>{calculator.calcDistance(trip[0], trip[2]), -1,
                                  calculator.calcDistance(trip[1], trip[3])}));
}

TEST_F(FacadeDetection, NothingFoundIsAnEmptyResultWithoutError) {
  EXPECT_TRUE(facade.getApproximateSuspectedDistances().empty()) << "before any detection";
  // Legs equal to their approximations are never bigger: no pairs and no error.
  EXPECT_TRUE(facade.getPointsOfSuspectedDistances(approximations).empty());
  EXPECT_FALSE(facade.hasError());
  EXPECT_TRUE(facade.getApproximateSuspectedDistances().empty());
}

TEST_F(FacadeDetection, TooFewLegDistancesFailAndEmptyTheFacadesPairs) {
  std::vector<int64_t> legs = approximations;
  legs[1] *= 2;
  ASSERT_FALSE(facade.getPointsOfSuspectedDistances(legs).empty());

  // Too few leg distances give an empty result, an error and a cleared list of the facade's pairs.
  EXPECT_TRUE(facade.getPointsOfSuspectedDistances({legs[0], legs[1], legs[2]}).empty());
  EXPECT_TRUE(facade.hasError());
  EXPECT_EQ(facade.getErrorMessage(), kCountMismatch);
  EXPECT_TRUE(facade.getState().suspectedPoints.empty());
  // The filter keeps the sets of the detection before.
  EXPECT_EQ(facade.getFilter().getIndexSets().size(), 2u);

  // An empty list is refused with its own message.
  EXPECT_TRUE(facade.getPointsOfSuspectedDistances({}).empty());
  EXPECT_EQ(facade.getErrorMessage(), "lists can not be empty");
}

}  // namespace

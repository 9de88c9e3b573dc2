#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "geo/DistanceCalculatorAdaptive.hpp"
#include "geo/DistanceCalculatorNew.hpp"
#include "geo/DistanceCalculatorOld.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

RoadEventPoint sample(double lat, double lng, int64_t timeMs, double speed,
                      PointType type = PointType::GPS_FIX) {
  return {lat, lng, timeMs, speed, type};
}

// One degree of longitude on the equator: 111194.92664455874 m, so the
// coefficient estimate with 1.5 is 166792 m and with 1.8 is 200150 m.
struct PairCase {
  const char* name;
  RoadEventPoint a, b;
  int64_t expectedNew;
  int16_t expectedKind;
  int64_t expectedOld;
};

TEST(DistanceCalculatorRules, NewAndOldOnOneDegreeOfEquator) {
  const PairCase cases[] = {
      // dt 3600 s (the last 500 ms dropped), mean 30 m/s: 108000 m, below d.
      {"slow", sample(0, 0, 0, 20), sample(0, 1, 3600500, 40), 166792, 0, 166792},
      // 10000 s at 30 m/s: 300000 m, 2.7 times d.
      {"fast", sample(0, 0, 0, 20), sample(0, 1, 10000000, 40), 300000, 1, 300000},
      // Below the minimum speed the new rule takes the larger speed (40 m/s:
      // 240000 m, ratio 2.16); the old rule takes the mean (20.25 m/s: 121500
      // m, above d, so the speed estimate wins between d and 2d).
      {"slow first sample", sample(0, 0, 0, 0.5), sample(0, 1, 6000000, 40), 240000, 1, 121500},
      // The old rule takes the larger speed only when the first is at most 0.
      {"standing first sample", sample(0, 0, 0, 0.0), sample(0, 1, 6000000, 40), 240000, 1, 240000},
      {"reversed first sample", sample(0, 0, 0, -5.0), sample(0, 1, 6000000, 40), 240000, 1,
       240000},
      // b before a: a negative speed estimate, the coefficient estimate wins.
      {"time runs backwards", sample(0, 0, 10000000, 20), sample(0, 1, 0, 40), 166792, 0, 166792},
      // One position, moving: an infinite ratio chooses the speed estimate.
      {"no distance, moving", sample(5, 5, 0, 10), sample(5, 5, 60000, 10), 600, 1, 600},
      // One position, no time: 0 / 0 falls to the coefficient estimate.
      {"no distance, no time", sample(5, 5, 0, 10), sample(5, 5, 999, 10), 0, 0, 0},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceCalculatorNew calculatorNew;
    DistanceCalculatorOld calculatorOld;
    EXPECT_EQ(calculatorNew.calcDistance(c.a, c.b), c.expectedNew);
    EXPECT_EQ(calculatorNew.getSegmentKinds(), std::vector<int16_t>{c.expectedKind});
    EXPECT_EQ(calculatorOld.calcDistance(c.a, c.b), c.expectedOld);
  }
}

TEST(DistanceCalculatorRules, ExplicitCoefficientAppendsOneFlagPerCall) {
  DistanceCalculatorNew calculator;
  const RoadEventPoint a = sample(0, 0, 0, 20);
  EXPECT_EQ(calculator.calcDistance(a, sample(0, 1, 3600500, 40), 1.8), 200150);
  EXPECT_EQ(calculator.calcDistance(a, sample(0, 1, 10000000, 40), 1.8), 300000);
  EXPECT_EQ(calculator.calcDistance(a, sample(0, 1, 0, 40), 1.0), 111194);
  EXPECT_EQ(calculator.getSegmentKinds(), (std::vector<int16_t>{0, 1, 0}));
}

class DistanceCalculatorSettings : public SettingsTest {};

TEST_F(DistanceCalculatorSettings, ReadAtEveryCall) {
  DistanceCalculatorNew calculatorNew;
  DistanceCalculatorOld calculatorOld;
  const RoadEventPoint a = sample(0, 0, 0, 0.5);
  const RoadEventPoint b = sample(0, 1, 6000000, 40);
  TripDirectionSettings::setCoordDistanceCoef(2.0);
  TripDirectionSettings::setMinSpeed(0.1);  // 0.5 m/s now counts: mean 20.25 m/s
  EXPECT_EQ(calculatorNew.calcDistance(a, b), 222389);
  EXPECT_EQ(calculatorOld.calcDistance(a, b), 121500);
  TripDirectionSettings::setCoordDistanceCoef(1.0);
  EXPECT_EQ(calculatorNew.calcDistance(a, b), 111194);
  EXPECT_EQ(calculatorOld.calcDistance(sample(0, 0, 0, 1), sample(0, 1, 0, 1)), 111194);
  // Stored unchanged, so a huge negative coefficient saturates the estimate.
  TripDirectionSettings::setCoordDistanceCoef(-1e300);
  EXPECT_EQ(calculatorNew.calcDistance(a, b), kInt64Min);
  EXPECT_EQ(calculatorOld.calcDistance(sample(0, 0, 0, 1), sample(0, 1, 0, 1)), kInt64Min);
}

TEST(DistanceCalculatorRules, DegenerateInputGivesDefinedValues) {
  struct Case {
    const char* name;
    RoadEventPoint a, b;
    int64_t expectedNew, expectedOld;
  };
  const Case cases[] = {
      // A NaN straight distance: the new rule's coefficient estimate is NaN (0);
      // the old rule falls to the speed estimate, 3600 s at 20 m/s.
      {"NaN coordinate", sample(kNaN, 0, 0, 20), sample(0, 1, 3600000, 20), 0, 72000},
      {"NaN speeds", sample(0, 0, 0, kNaN), sample(0, 1, 3600000, kNaN), 166792, 0},
      {"infinite speed", sample(0, 0, 0, HUGE_VAL), sample(0, 1, 3600000, HUGE_VAL), kInt64Max,
       kInt64Max},
      {"huge speed", sample(0, 0, 0, -1e300), sample(0, 1, 3600000, -1e300), 166792, 166792},
      {"huge speed forwards", sample(0, 0, 0, 1e300), sample(0, 1, 3600000, 1e300), kInt64Max,
       kInt64Max},
      // The time difference saturates at int64's maximum (9.2e15 s); at 2000
      // m/s the estimate saturates as well.
      {"time difference beyond int64", sample(0, 0, kInt64Min, 2000), sample(0, 1, kInt64Max, 2000),
       kInt64Max, kInt64Max},
      {"negative time difference beyond int64", sample(0, 0, kInt64Max, 2000),
       sample(0, 1, kInt64Min, 2000), 166792, 166792},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistanceCalculatorNew calculatorNew;
    DistanceCalculatorOld calculatorOld;
    EXPECT_EQ(calculatorNew.calcDistance(c.a, c.b), c.expectedNew);
    EXPECT_EQ(calculatorOld.calcDistance(c.a, c.b), c.expectedOld);
  }
}

// Five trip points one degree apart along the equator, 10 s between samples:
// every leg is measured by its coefficient estimate.
std::vector<RoadEventPoint> equatorTrip(PointType typeOfPoint2 = PointType::GPS_FIX) {
  std::vector<RoadEventPoint> trip;
  for (int i = 0; i < 5; ++i) trip.push_back(sample(0, i + 1, i * 10000, 10));
  trip[2].mtype = typeOfPoint2;
  return trip;
}

std::vector<IndexPoint> indexPoints(const std::vector<RoadEventPoint>& trip,
                                    const std::vector<uint32_t>& positions) {
  std::vector<IndexPoint> list;
  for (uint32_t position : positions) list.emplace_back(trip.at(position), position);
  return list;
}

TEST(CalcDistances, MeasuresConsecutivePairsOrSkipsTheOddOnes) {
  const std::vector<RoadEventPoint> trip = equatorTrip();
  const std::vector<IndexPoint> all = indexPoints(trip, {0, 1, 2, 3, 4});
  DistanceCalculatorNew calculatorNew;
  DistanceCalculatorOld calculatorOld;
  DistanceCalculatorAdaptive calculatorAdaptive;
  DistanceCalculator* calculators[] = {&calculatorNew, &calculatorOld, &calculatorAdaptive};
  for (DistanceCalculator* calculator : calculators) {
    EXPECT_EQ(calculator->calcDistances(trip, all, true),
              (std::vector<int64_t>{166792, 166792, 166792, 166792}));
    EXPECT_EQ(calculator->calcDistances(trip, all, false),
              (std::vector<int64_t>{166792, -1, 166792, -1}));
    EXPECT_EQ(calculator->calcDistances(trip, indexPoints(trip, {0, 2}), true),
              (std::vector<int64_t>{333584}));
    EXPECT_TRUE(calculator->calcDistances(trip, indexPoints(trip, {3}), true).empty());
    EXPECT_TRUE(calculator->calcDistances(trip, {}, false).empty());
    EXPECT_TRUE(calculator->calcDistances({}, {}, true).empty());
  }
}

TEST(CalcDistances, IndexOutsideTheTripThrows) {
  const std::vector<RoadEventPoint> trip = equatorTrip();
  std::vector<IndexPoint> list = indexPoints(trip, {0, 1});
  list.emplace_back(trip[0], 5);
  DistanceCalculatorNew calculatorNew;
  DistanceCalculatorAdaptive calculatorAdaptive;
  EXPECT_THROW(calculatorNew.calcDistances(trip, list, true), std::out_of_range);
  EXPECT_THROW(calculatorAdaptive.calcDistances(trip, list, true), std::out_of_range);
  // A skipped pair is not read.
  EXPECT_EQ(calculatorAdaptive.calcDistances(trip, list, false),
            (std::vector<int64_t>{166792, -1}));
}

TEST(CalcDistancesAdaptive, LegEndingAfterCorneringPointUsesCorneringCoefficient) {
  DistanceCalculatorAdaptive calculator;
  // Trip point 2 precedes the end of the legs ending at 3, whether or not
  // point 2 is itself measured.
  const std::vector<RoadEventPoint> cornering = equatorTrip(PointType::CORNERING);
  EXPECT_EQ(calculator.calcDistances(cornering, indexPoints(cornering, {0, 1, 2, 3, 4}), true),
            (std::vector<int64_t>{166792, 166792, 200150, 166792}));
  EXPECT_EQ(calculator.calcDistances(cornering, indexPoints(cornering, {1, 3}), true),
            (std::vector<int64_t>{400301}));
  // The same legs after a point of another kind.
  const std::vector<RoadEventPoint> event = equatorTrip(PointType::EVENT);
  EXPECT_EQ(calculator.calcDistances(event, indexPoints(event, {1, 3}), true),
            (std::vector<int64_t>{333584}));
}

TEST(CalcDistancesAdaptive, SegmentKindsHoldOneFlagPerMeasuredPairOfTheLastCall) {
  DistanceCalculatorAdaptive calculator;
  std::vector<RoadEventPoint> trip = equatorTrip();
  trip[3].time = 1000000000;  // the leg 2 -> 3 is driven far longer than its straight line
  const std::vector<IndexPoint> all = indexPoints(trip, {0, 1, 2, 3, 4});
  calculator.calcDistances(trip, all, true);
  EXPECT_EQ(calculator.getSegmentKinds(), (std::vector<int16_t>{0, 0, 1, 0}));
  calculator.calcDistances(trip, all, false);
  EXPECT_EQ(calculator.getSegmentKinds(), (std::vector<int16_t>{0, 1}));
  calculator.calcDistances(trip, {}, true);
  EXPECT_TRUE(calculator.getSegmentKinds().empty());
}

TEST(CalcDistancesAdaptive, TripsFirstPointHasNoCorneringPredecessor) {
  const std::vector<RoadEventPoint> trip = equatorTrip();
  EXPECT_FALSE(DistanceCalculatorAdaptive::endFollowsCornering(trip, 0));
  DistanceCalculatorAdaptive calculator;
  // A list out of trip order, ending at the first point.
  EXPECT_EQ(calculator.calcDistances(trip, indexPoints(trip, {1, 0}), true),
            (std::vector<int64_t>{166792}));
}

TEST(DistanceCalculatorKinds, OnlyTheAdaptiveCalculatorIsAdaptive) {
  EXPECT_TRUE(DistanceCalculatorAdaptive().isAdaptive());
  EXPECT_FALSE(DistanceCalculatorNew().isAdaptive());
  EXPECT_FALSE(DistanceCalculatorOld().isAdaptive());
  const DistanceCalculatorAdaptive adaptive;
  const DistanceCalculator& base = adaptive;
  EXPECT_TRUE(base.isAdaptive());
}

}  // namespace

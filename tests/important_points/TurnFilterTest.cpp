#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "TripPoints.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::TripDirectionSettings;

struct TurnCase {
  const char* name;
  size_t importantCount;  // important points at trip positions 0, 2, 4, ...
  std::vector<double> turnScores;
  double slightTurnFactor;
  std::vector<int64_t> reported;   // trip indices, in the order reported
  std::vector<int64_t> remaining;  // trip indices of the important points after
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnFilter : public SettingsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnFilter, DropsThePointsOnTheMoreTwistedSide) {
  const TurnCase& c = GetParam();
  TripDirectionSettings::setSlightTurnFactor(c.slightTurnFactor);
  ListImportantPoints facade;
  facade.setRoadEventPoints(trip_points::everyOtherValid(c.importantCount));

  EXPECT_EQ(facade.refinePointsWithTurnFilter({}, c.turnScores), c.reported);
  EXPECT_FALSE(facade.hasError());
  EXPECT_EQ(facade.getImportantPointIndices(), c.remaining);
  EXPECT_TRUE(facade.getState().incorrectIndexes.empty()) << "the turn filter stores nothing";
}

// Legs 0..2 of four important points (trip 0, 2, 4, 6): leg 1 is judged by
// the turns around its ends, important points 1 (legs 0 + 1) and 2 (legs 1 + 2).
INSTANTIATE_TEST_SUITE_P(
    Table, TurnFilter,
    ::testing::Values(
        // 3 around each end: alike, both reported, the later end first.
        TurnCase{"AlikeEndsBothDropped", 4, {0, 3, 0}, 0.5, {4, 2}, {0, 6}},
        // 3 against 4: more than 0.75 apart, the more twisted end goes.
        TurnCase{"LaterEndMoreTwisted", 4, {0, 3, 1}, 0.5, {4}, {0, 2, 6}},
        TurnCase{"EarlierEndMoreTwisted", 4, {1, 3, 0}, 0.5, {2}, {0, 4, 6}},
        // A slight-turn factor of 1 allows a difference of 1.5.
        TurnCase{"SlightTurnFactorWidensAlike", 4, {0, 3, 1}, 1.0, {4, 2}, {0, 6}},
        TurnCase{"StraightLegIgnored", 4, {0, 1, 0}, 0.5, {}, {0, 2, 4, 6}},
        TurnCase{"ExactlyStraightLimitIsTwisted", 4, {0, 1.5, 0}, 0.5, {4, 2}, {0, 6}},
        TurnCase{"ThreePointsHaveNoInnerLeg", 3, {5, 5}, 0.5, {}, {0, 2, 4}},
        TurnCase{"OnePointNoScores", 1, {}, 0.5, {}, {0}},
        // Legs 1 and 2 of five points: both name important point 2 (trip 4).
        TurnCase{"RepeatsKept", 5, {0, 3, 3, 0}, 0.5, {4, 4}, {0, 2, 6, 8}},
        // A NaN score compares with nothing: no report, no failure.
        TurnCase{"NotANumberReportsNothing", 4, {0, std::nan(""), 0}, 0.5, {}, {0, 2, 4, 6}}),
    [](const ::testing::TestParamInfo<TurnCase>& param) { return param.param.name; });

TEST(TurnFilterErrors, ScoreCountOtherThanLegCountFailsAndChangesNothing) {
  constexpr const char* kMismatch =
      "leg distance or turn count doesn't match important points count";
  ListImportantPoints facade;
  facade.setRoadEventPoints(trip_points::everyOtherValid(5));
  EXPECT_TRUE(facade.refinePointsWithTurnFilter({}, {0, 3, 0, 0, 0}).empty());
  EXPECT_TRUE(facade.hasError());
  EXPECT_EQ(facade.getErrorMessage(), kMismatch);
  EXPECT_EQ(facade.getImportantPointIndices(), (std::vector<int64_t>{0, 2, 4, 6, 8}));

  // With no important points every count fails.
  facade.setRoadEventPoints({});
  EXPECT_TRUE(facade.refinePointsWithTurnFilter({}, {}).empty());
  EXPECT_EQ(facade.getErrorMessage(), kMismatch);
}

}  // namespace

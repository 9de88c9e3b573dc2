/*
 * Tests ProcForScore::getLevel, which turns one event's magnitude into an integer level for its
 * kind. It adds that level to the pending count of the kind's Occurrence record and adds one
 * report to the difficulty record. Kind 2 feeds hard brake, 3 feeds change in speed and 5 feeds
 * hard cornering, while other kinds give level 0 and reach only difficulty. Magnitudes with no
 * int32 level, and counters at their limit, are clamped rather than overflowing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "razazozovu/ProcForScore.hpp"
#include "score/Occurrence.hpp"
#include "score/ScoreStateTest.hpp"

namespace {

constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

using ProcForScoreTest = ScoreStateTest;

TEST_F(ProcForScoreTest, LevelGrowsByOnePerStepFromTheKindsThreshold) {
  struct Case {
    int32_t kind;
    double magnitude;
    int32_t level;
    Occurrence* record;  // null: difficulty only
  } cases[] = {
      // Hard brake: threshold 0.4, step 0.4; (1.2 - 0.4) / 0.4 is just below 2.
      {2, 0.39, 0, nullptr},
      {2, 0.4, 1, &Occurrence::HARD_BRAKE},
      {2, 0.79, 1, &Occurrence::HARD_BRAKE},
      {2, 0.8, 2, &Occurrence::HARD_BRAKE},
      {2, 1.0, 2, &Occurrence::HARD_BRAKE},
      {2, 1.2, 2, &Occurrence::HARD_BRAKE},
      // Hard cornering: threshold 2.2, step 0.48.
      {5, 2.19, 0, nullptr},
      {5, 2.2, 1, &Occurrence::HARD_CORNERING},
      {5, 2.68, 2, &Occurrence::HARD_CORNERING},
      {5, 3.16, 3, &Occurrence::HARD_CORNERING},
      // Change in speed: threshold 0.4, step 1.0; (1.4 - 0.4) is just below 1.
      {3, 0.4, 1, &Occurrence::CHANGE_INSPEED},
      {3, 1.4, 1, &Occurrence::CHANGE_INSPEED},
      {3, 2.4, 3, &Occurrence::CHANGE_INSPEED},
      // Unscored kinds.
      {4, 100.0, 0, nullptr},
      {0, 1.0, 0, nullptr},
      {-2, 1.0, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The records are shared, so each case starts again from the load state.
    restoreLoadState();
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " magnitude " << c.magnitude);
    // The level is 1 at the threshold and one more per full step above it. So (3.16 - 2.2) / 0.48
    // = 2 gives 3, and 2.4 for change in speed gives (2.4 - 0.4) / 1 + 1 = 3.
    EXPECT_EQ(ProcForScore::getLevel(false, c.magnitude, c.kind), c.level);
    EXPECT_EQ(Occurrence::DIFFICULTY.pendingCount, 1);
    for (Occurrence* record :
         {&Occurrence::CHANGE_INSPEED, &Occurrence::HARD_BRAKE, &Occurrence::HARD_CORNERING}) {
      EXPECT_EQ(record->pendingCount, record == c.record ? c.level : 0) << record->name;
      // Without newPeriod no period closes, so periodIndex keeps its restarted value -1.
      EXPECT_EQ(record->periodIndex, -1) << record->name;
    }
  }
}

TEST_F(ProcForScoreTest, LevelsAddUpInTheOpenPeriod) {
  EXPECT_EQ(ProcForScore::getLevel(false, 1.0, 2), 2);
  EXPECT_EQ(ProcForScore::getLevel(false, 0.5, 2), 1);
  // Below the threshold the level is 0 and pending is unchanged, but difficulty still counts the
  // report.
  EXPECT_EQ(ProcForScore::getLevel(false, 0.1, 2), 0);
  EXPECT_EQ(Occurrence::HARD_BRAKE.pendingCount, 3);
  EXPECT_EQ(Occurrence::HARD_BRAKE.totalCount, 0);
  EXPECT_EQ(Occurrence::DIFFICULTY.pendingCount, 3);
}

TEST_F(ProcForScoreTest, MagnitudesWithoutARepresentableLevelAreDefined) {
  struct Case {
    double magnitude;
    int32_t level;
  } cases[] = {
      {NaN, 0}, {-NaN, 0}, {-INF, 0}, {-1e300, 0}, {1e300, I32_MAX}, {INF, I32_MAX},
  };
  for (const Case& c : cases) {
    restoreLoadState();
    // NaN and -inf land at 0 like any magnitude below the threshold, while 1e300 and inf clamp to
    // I32_MAX.
    EXPECT_EQ(ProcForScore::getLevel(false, c.magnitude, 2), c.level) << c.magnitude;
    EXPECT_EQ(Occurrence::HARD_BRAKE.pendingCount, c.level) << c.magnitude;
  }
}

TEST_F(ProcForScoreTest, CountersSaturateInsteadOfOverflowing) {
  EXPECT_EQ(ProcForScore::getLevel(false, 1e300, 5), I32_MAX);
  // Adding a second I32_MAX keeps pendingCount at I32_MAX.
  EXPECT_EQ(ProcForScore::getLevel(false, 1e300, 5), I32_MAX);
  EXPECT_EQ(Occurrence::HARD_CORNERING.pendingCount, I32_MAX);

  Occurrence::DIFFICULTY.pendingCount = I32_MAX;
  // Kind 4 gives level 0 but still adds one difficulty report, which saturates.
  ProcForScore::getLevel(false, 0.0, 4);
  EXPECT_EQ(Occurrence::DIFFICULTY.pendingCount, I32_MAX);

  Occurrence::HARD_BRAKE.totalCount = I32_MAX;
  Occurrence::HARD_BRAKE.periodIndex = I32_MAX;
  Occurrence::HARD_BRAKE.pendingCount = 50;
  // Closing 50 pending events into a total already at I32_MAX, and advancing periodIndex, both
  // stay at I32_MAX. The new event's level 1 then becomes the pending count.
  ProcForScore::getLevel(true, 0.4, 2);
  EXPECT_EQ(Occurrence::HARD_BRAKE.totalCount, I32_MAX);
  EXPECT_EQ(Occurrence::HARD_BRAKE.periodIndex, I32_MAX);
  EXPECT_EQ(Occurrence::HARD_BRAKE.pendingCount, 1);
}

}  // namespace

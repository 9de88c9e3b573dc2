/*
 * Tests the four static Occurrence records behind the trip score. It covers their constants and
 * calcScore, which adds the pending count to the total, turns the total over the elapsed time into
 * a rate per hour, and returns a score. Events reach a record through ProcForScore::getLevel,
 * which adds the level to pendingCount, and a newPeriod flag first closes the pending count into
 * the total, at most periodCap of it. In the cases here a record's first close returns 100 and
 * later ones return the rate score, with the rate capped at maxRatePerHour. The fixture restores
 * the records around each test because every test shares them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "razazozovu/ProcForScore.hpp"
#include "score/Occurrence.hpp"
#include "score/ScoreStateTest.hpp"

namespace {

constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();

using OccurrenceTest = ScoreStateTest;

TEST_F(OccurrenceTest, RecordsHoldTheNearestSinglePrecisionConstants) {
  // Expected floats are the nearest single-precision values to 100/1300,
  // -100/37.5, ..., 0.1 and 0.45, written out bit-exactly.
  struct Case {
    const Occurrence& record;
    const char* name;
    int32_t periodCap;
    float maxRatePerHour, avgSlope;
    int32_t avgBase;
    float rateSlope;
    int32_t rateBase;
    float weight;
  } cases[] = {
      {Occurrence::DIFFICULTY, "DIFFICULTY", 1300, 1400.0f, 0x1.3b13b2p-4f, 0, 0x1.24924ap-4f, 0,
       0x1.99999ap-4f},
      {Occurrence::CHANGE_INSPEED, "CHANGE_INSPEED", 30, 1700.0f, -0x1.555556p+1f, 100,
       -0x1.e1e1e2p-5f, 100, 0x1.ccccccp-2f},
      {Occurrence::HARD_BRAKE, "HARD_BRAKE", 50, 100.0f, -0x1.99999ap+0f, 100, -1.0f, 100,
       0x1.ccccccp-2f},
      {Occurrence::HARD_CORNERING, "HARD_CORNERING", 30, 750.0f, -0x1.555556p+1f, 100,
       -0x1.111112p-3f, 100, 0x1.ccccccp-2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record.name, c.name);
    EXPECT_EQ(c.record.periodCap, c.periodCap);
    EXPECT_EQ(c.record.maxRatePerHour, c.maxRatePerHour);
    EXPECT_EQ(c.record.avgSlope, c.avgSlope);
    EXPECT_EQ(c.record.avgBase, c.avgBase);
    EXPECT_EQ(c.record.rateSlope, c.rateSlope);
    EXPECT_EQ(c.record.rateBase, c.rateBase);
    EXPECT_EQ(c.record.weight, c.weight);
  }
}

TEST_F(OccurrenceTest, HardBrakeScoresHundredOnFirstCloseThenByRate) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  EXPECT_EQ(ProcForScore::getLevel(false, 1.0, 2), 2);
  // 2 pending events over 600000 ms make 12 per hour, but a first close returns 100 without using
  // the rate.
  EXPECT_EQ(hb.calcScore(0, 600000), 100);
  EXPECT_EQ(hb.totalCount, 2);
  EXPECT_EQ(hb.periodIndex, 0);
  EXPECT_EQ(hb.pendingCount, 0);
  EXPECT_EQ(hb.ratePerHour, 12.0f);
  EXPECT_EQ(hb.score, 100.0f);
  EXPECT_EQ(hb.rateScore, 0.0f);  // untouched by a first close
  EXPECT_EQ(hb.avgScore, 0.0f);

  EXPECT_EQ(ProcForScore::getLevel(false, 0.5, 2), 1);
  // On the second close, 3 events over 1200000 ms are 9 per hour, and rateScore is 100 - 9 = 91,
  // which becomes the score. avgScore instead takes 1.6 per event off 100 for the total of 3,
  // giving 95.2.
  EXPECT_EQ(hb.calcScore(0, 1200000), 91);
  EXPECT_EQ(hb.totalCount, 3);
  EXPECT_EQ(hb.periodIndex, 1);
  EXPECT_EQ(hb.ratePerHour, 9.0f);
  EXPECT_EQ(hb.rateScore, 91.0f);
  EXPECT_EQ(hb.score, 91.0f);
  EXPECT_EQ(hb.avgScore, 95.2f);
}

TEST_F(OccurrenceTest, PeriodAddsAtMostItsCapToTheTotal) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  for (int i = 0; i < 60; ++i) ProcForScore::getLevel(false, 0.4, 2);
  EXPECT_EQ(hb.pendingCount, 60);
  ProcForScore::getLevel(true, 0.4, 2);  // closes the 60 into the total
  // The closed period adds min(60, periodCap 50) to the total, then the new event's level 1
  // becomes pending.
  EXPECT_EQ(hb.totalCount, 50);
  EXPECT_EQ(hb.pendingCount, 1);
  hb.calcScore(0, 3600000);
  EXPECT_EQ(hb.totalCount, 51);
}

TEST_F(OccurrenceTest, RateStopsAtItsCapWhileTheAverageScoreHasNone) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  hb.pendingCount = 50;
  hb.calcScore(0, 1800000);
  hb.pendingCount = 40;
  // 90 events in half an hour: 180 per hour, cut to 100, which scores 0.
  EXPECT_EQ(hb.calcScore(0, 1800000), 0);
  EXPECT_EQ(hb.totalCount, 90);
  EXPECT_EQ(hb.periodIndex, 1);
  EXPECT_EQ(hb.ratePerHour, 100.0f);
  // avgScore uses the total, not the capped rate: 100 - 1.6 * 90 = -44.
  EXPECT_EQ(hb.avgScore, -44.0f);
}

TEST_F(OccurrenceTest, RateFarAboveItsCapStillEndsExactlyAtTheCap) {
  // 2^30 events in 1 ms: about 3.9e15 per hour, where subtracting the excess
  // from the rate would round to 0 and score the best instead of the worst.
  Occurrence& hb = Occurrence::HARD_BRAKE;
  hb.periodIndex = 0;
  hb.totalCount = 1 << 30;
  // Capped at 100 per hour, the rate scores 100 - 100 = 0.
  EXPECT_EQ(hb.calcScore(0, 1), 0);
  EXPECT_EQ(hb.ratePerHour, 100.0f);
}

TEST_F(OccurrenceTest, NewPeriodOnARestartedRecordMakesTheNextEvaluationRateBased) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  hb.pendingCount = 7;
  // On a restarted record (periodIndex -1) the newPeriod flag closes the 7 pending events and
  // brings periodIndex to 0, then the level 2 is added as pending.
  EXPECT_EQ(ProcForScore::getLevel(true, 1.0, 2), 2);
  EXPECT_EQ(hb.totalCount, 7);
  EXPECT_EQ(hb.periodIndex, 0);
  EXPECT_EQ(hb.pendingCount, 2);
  // 9 events in an hour, already the second close.
  EXPECT_EQ(hb.calcScore(0, 3600000), 91);
  EXPECT_EQ(hb.periodIndex, 1);
}

TEST_F(OccurrenceTest, EvaluationAtTheStartInstantCountsAsRateZero) {
  struct Case {
    Occurrence& record;
    int32_t firstScore;
    int32_t laterScore;  // rateBase: the score of 0 events per hour
  } cases[] = {
      {Occurrence::HARD_BRAKE, 100, 100},
      {Occurrence::HARD_CORNERING, 100, 100},
      {Occurrence::CHANGE_INSPEED, 100, 100},
      {Occurrence::DIFFICULTY, 100, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.record.name);
    c.record.pendingCount = 5;
    // Equal start and end times give an elapsed time of 0, which is taken as rate 0 rather than
    // divided by, and the first close returns 100 for every record.
    EXPECT_EQ(c.record.calcScore(42, 42), c.firstScore);
    EXPECT_EQ(c.record.ratePerHour, 0.0f);
    c.record.pendingCount = 5;
    EXPECT_EQ(c.record.calcScore(42, 42), c.laterScore);
    EXPECT_EQ(c.record.ratePerHour, 0.0f);
    // A total of 10 shows that both closes added their 5 pending events.
    EXPECT_EQ(c.record.totalCount, 10);
  }
}

TEST_F(OccurrenceTest, ElapsedTimeIsTheWrappedDifferenceOf32BitTimes) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  hb.periodIndex = 0;
  hb.totalCount = 6;
  // From just below 2^31 to just past it: 3600000 ms after wrapping.
  EXPECT_EQ(hb.calcScore(I32_MAX - 999, I32_MIN + 3599000), 94);
  EXPECT_EQ(hb.ratePerHour, 6.0f);
}

TEST_F(OccurrenceTest, NegativeElapsedTimeGivesANegativeRate) {
  Occurrence& hb = Occurrence::HARD_BRAKE;
  hb.periodIndex = 0;
  hb.totalCount = 2;
  // End before start gives -600000 ms, so 2 events make -12 per hour and the score rises to 100 +
  // 12. The cap only limits the rate from above.
  EXPECT_EQ(hb.calcScore(600000, 0), 112);
  EXPECT_EQ(hb.ratePerHour, -12.0f);
  EXPECT_EQ(hb.rateScore, 112.0f);
}

TEST_F(OccurrenceTest, ExtremeCountsGiveSaturatedScores) {
  // Every count at its limit and time running backwards by 1 ms: the rate is
  // about -7.7e15 per hour, beyond any int32 score.
  struct Case {
    Occurrence& record;
    int32_t score;
  } cases[] = {
      {Occurrence::HARD_BRAKE, I32_MAX},
      {Occurrence::DIFFICULTY, I32_MIN},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.record.name);
    c.record.periodIndex = I32_MAX;
    c.record.totalCount = I32_MAX;
    c.record.pendingCount = I32_MAX;
    // Hard brake's negative rateSlope pushes the score up to I32_MAX and difficulty's positive one
    // pushes it down to I32_MIN. The counters stay at I32_MAX instead of wrapping.
    EXPECT_EQ(c.record.calcScore(1, 0), c.score);
    EXPECT_EQ(c.record.periodIndex, I32_MAX);
    EXPECT_EQ(c.record.totalCount, I32_MAX);
  }
}

}  // namespace

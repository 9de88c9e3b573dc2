#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/TripScoreInterface.hpp"
#include "score/Occurrence.hpp"
#include "score/ScoreStateTest.hpp"
#include "score/TripScore.hpp"

namespace {

using razazozovu::ScoreRec;
using razazozovu::TripScoreInterface;

constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();

void expectMessage(const ScoreRec& actual, const ScoreRec& expected) {
  EXPECT_EQ(actual.accelScore, expected.accelScore);
  EXPECT_EQ(actual.corneringScore, expected.corneringScore);
  EXPECT_EQ(actual.fuelScore, expected.fuelScore);
  EXPECT_EQ(actual.totalScore, expected.totalScore);
  EXPECT_EQ(actual.confirmTripEndedTimestamp, expected.confirmTripEndedTimestamp);
  EXPECT_EQ(actual.endLat, expected.endLat);
  EXPECT_EQ(actual.endLongit, expected.endLongit);
  EXPECT_EQ(actual.endTime, expected.endTime);
  EXPECT_EQ(actual.startTime, expected.startTime);
  EXPECT_EQ(actual.startLat, expected.startLat);
  EXPECT_EQ(actual.startLongit, expected.startLongit);
}

class TripScoreTest : public ScoreStateTest {
 protected:
  // A trip from 0 ms at (1, 2) with a level-2 hard brake and a level-3 hard
  // cornering, evaluated after 10 minutes at (3, 4).
  void runFirstTrip() {
    tracker.reset(0, 1.0, 2.0);
    EXPECT_EQ(ProcForScore::getLevel(false, 1.0, 2), 2);
    EXPECT_EQ(ProcForScore::getLevel(false, 3.16, 5), 3);
    tracker.calcScore(600000, 650000, 3.0, 4.0);
  }

  static constexpr ScoreRec FIRST_TRIP_MESSAGE{100, 100,    99, 100, 650000, 3.0,
                                               4.0, 600000, 0,  1.0, 2.0};
  // The same trip evaluated again after 20 minutes at (5, 6), no new events.
  static constexpr ScoreRec CONTINUED_MESSAGE{97,  99,      99, 97,  1250000, 5.0,
                                              6.0, 1200000, 0,  1.0, 2.0};

  TripScore tracker;
};

TEST_F(TripScoreTest, FirstTripScoresFromItsEvents) {
  tracker.reset(0, 1.0, 2.0);
  EXPECT_EQ(TripScore::scoreComMsg, &TripScore::comMsg1);
  expectMessage(tracker.getLatestScoreMsg(), ScoreRec{});  // nothing published yet

  EXPECT_EQ(ProcForScore::getLevel(false, 1.0, 2), 2);
  EXPECT_EQ(ProcForScore::getLevel(false, 3.16, 5), 3);
  tracker.calcScore(600000, 650000, 3.0, 4.0);
  // Event records on their first close score 100; difficulty holds 3 reports
  // at 18 per hour, score 1; total 45 + 45 + 10.
  expectMessage(tracker.getLatestScoreMsg(), FIRST_TRIP_MESSAGE);
  EXPECT_EQ(TripScore::latestScoreComMsg, &TripScore::comMsg1);
  EXPECT_EQ(Occurrence::DIFFICULTY.totalCount, 3);
  EXPECT_EQ(Occurrence::DIFFICULTY.ratePerHour, 18.0f);
}

TEST_F(TripScoreTest, LaterEvaluationUpdatesTheSameMessage) {
  runFirstTrip();
  tracker.calcScore(1200000, 1250000, 5.0, 6.0);
  // accelScore (100 + 94) / 2; total 43 + 44 + 10.
  expectMessage(tracker.getLatestScoreMsg(), CONTINUED_MESSAGE);
  EXPECT_EQ(TripScore::latestScoreComMsg, &TripScore::comMsg1);
}

TEST_F(TripScoreTest, AccelerationRestsOnSpeedChangesWhileHardBrakingScoresHundred) {
  tracker.reset(0, 1.0, 2.0);
  EXPECT_EQ(ProcForScore::getLevel(false, 50.4, 3), 51);  // 30 after the period cap
  tracker.calcScore(600000, 600000, 3.0, 4.0);
  tracker.calcScore(1200000, 1200000, 3.0, 4.0);
  // No hard braking: its score stays 100, so the speed-change score (90 per
  // hour, 95) stands alone instead of being averaged with it (97), and so does
  // its share of the total: 43 + 45 + 10.
  const ScoreRec msg = tracker.getLatestScoreMsg();
  EXPECT_EQ(Occurrence::HARD_BRAKE.score, 100.0f);
  EXPECT_EQ(msg.accelScore, 95);
  EXPECT_EQ(msg.corneringScore, 100);
  EXPECT_EQ(msg.fuelScore, 100);
  EXPECT_EQ(msg.totalScore, 98);
}

TEST_F(TripScoreTest, NewTripKeepsThePreviousMessageUntilItsFirstEvaluation) {
  runFirstTrip();
  tracker.calcScore(1200000, 1250000, 5.0, 6.0);

  tracker.reset(2000000, 7.0, 8.0);
  EXPECT_EQ(TripScore::scoreComMsg, &TripScore::comMsg2);
  EXPECT_EQ(TripScore::comMsg2.startTime, 2000000);
  expectMessage(tracker.getLatestScoreMsg(), CONTINUED_MESSAGE);

  tracker.calcScore(2600000, 2600001, 9.0, 10.0);
  EXPECT_EQ(TripScore::latestScoreComMsg, &TripScore::comMsg2);
  const ScoreRec second = tracker.getLatestScoreMsg();
  EXPECT_EQ(second.startTime, 2000000);
  EXPECT_EQ(second.endTime, 2600000);
  EXPECT_EQ(second.totalScore, 100);
  expectMessage(TripScore::comMsg1, CONTINUED_MESSAGE);

  tracker.reset(3000000, 0.0, 0.0);
  EXPECT_EQ(TripScore::scoreComMsg, &TripScore::comMsg1);
}

TEST_F(TripScoreTest, TwoResetsWithoutEvaluationWriteIntoThePublishedBuffer) {
  runFirstTrip();
  tracker.reset(2000000, 7.0, 8.0);
  tracker.reset(3000000, 9.0, 10.0);
  // The buffers flipped twice: the published message now carries the new
  // trip's start, its scores and end are still the first trip's.
  EXPECT_EQ(TripScore::scoreComMsg, &TripScore::comMsg1);
  ScoreRec expected = FIRST_TRIP_MESSAGE;
  expected.startTime = 3000000;
  expected.startLat = 9.0;
  expected.startLongit = 10.0;
  expectMessage(tracker.getLatestScoreMsg(), expected);
}

TEST_F(TripScoreTest, InitForgetsTheMessageAndRestartsWithTheFirstBuffer) {
  runFirstTrip();
  tracker.reset(2000000, 7.0, 8.0);
  tracker.calcScore(2600000, 2600001, 9.0, 10.0);
  ASSERT_EQ(TripScore::scoreComMsg, &TripScore::comMsg2);

  tracker.init();
  EXPECT_EQ(TripScore::scoreComMsg, nullptr);
  EXPECT_EQ(TripScore::latestScoreComMsg, nullptr);
  expectMessage(tracker.getLatestScoreMsg(), ScoreRec{});
  expectMessage(TripScore::comMsg1, FIRST_TRIP_MESSAGE);  // contents untouched
  EXPECT_EQ(TripScore::startTime, 2000000);

  tracker.reset(0, 1.0, 2.0);
  EXPECT_EQ(TripScore::scoreComMsg, &TripScore::comMsg1);
}

TEST_F(TripScoreTest, IdleTrackerIgnoresEvaluationAndHasNoMessage) {
  // Idle as after load, then idle again after init with events pending.
  for (bool afterInit : {false, true}) {
    SCOPED_TRACE(afterInit ? "after init" : "after load");
    if (afterInit) {
      runFirstTrip();
      tracker.init();
    }
    ProcForScore::getLevel(false, 1.0, 2);
    const ScoreRec buffer1 = TripScore::comMsg1;
    const int32_t pending = Occurrence::HARD_BRAKE.pendingCount;
    const int32_t periodIndex = Occurrence::HARD_BRAKE.periodIndex;

    tracker.calcScore(600000, 650000, 3.0, 4.0);
    expectMessage(tracker.getLatestScoreMsg(), ScoreRec{});
    expectMessage(TripScore::comMsg1, buffer1);
    EXPECT_EQ(TripScore::scoreComMsg, nullptr);
    EXPECT_EQ(Occurrence::HARD_BRAKE.pendingCount, pending);
    EXPECT_EQ(Occurrence::HARD_BRAKE.periodIndex, periodIndex);
  }
}

TEST_F(TripScoreTest, EvaluationUsesTheLow32BitsOfTheTimes) {
  // A trip that crosses 2^31 ms and one that starts at 2^32 ms score like the
  // trip from 0; the message keeps the full times.
  for (int64_t start : {(int64_t{1} << 31) - 1000, int64_t{1} << 32}) {
    SCOPED_TRACE(start);
    restoreLoadState();
    tracker.reset(start, 1.0, 2.0);
    ProcForScore::getLevel(false, 1.0, 2);
    ProcForScore::getLevel(false, 3.16, 5);
    tracker.calcScore(start + 600000, 650000, 3.0, 4.0);
    ScoreRec expected = FIRST_TRIP_MESSAGE;
    expected.startTime = start;
    expected.endTime = start + 600000;
    expectMessage(tracker.getLatestScoreMsg(), expected);
  }
}

TEST_F(TripScoreTest, HandlesShareOneTracker) {
  const std::shared_ptr<TripScoreInterface> first = TripScoreInterface::get();
  const std::shared_ptr<TripScoreInterface> second = TripScoreInterface::get();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(&TripScore::get(), &TripScore::get());

  first->reset(0, 1.0, 2.0);
  ProcForScore::getLevel(false, 1.0, 2);
  ProcForScore::getLevel(false, 3.16, 5);
  second->calcScore(600000, 650000, 3.0, 4.0);
  expectMessage(first->getLatestScoreMsg(), FIRST_TRIP_MESSAGE);
  expectMessage(second->getLatestScoreMsg(), FIRST_TRIP_MESSAGE);
}

TEST_F(TripScoreTest, ExtremeCountsSaturateEveryScore) {
  // Time running backwards by 1 ms over counts at their limit: every record's
  // score leaves the int32 range (difficulty downwards), and the sums and the
  // inverted difficulty saturate instead of overflowing.
  tracker.reset(1, 0.0, 0.0);
  for (Occurrence* record : {&Occurrence::DIFFICULTY, &Occurrence::CHANGE_INSPEED,
                             &Occurrence::HARD_BRAKE, &Occurrence::HARD_CORNERING}) {
    record->periodIndex = 1;
    record->totalCount = I32_MAX;
  }
  tracker.calcScore(0, 0, 0.0, 0.0);
  const ScoreRec msg = tracker.getLatestScoreMsg();
  EXPECT_EQ(msg.accelScore, I32_MAX);
  EXPECT_EQ(msg.corneringScore, I32_MAX);
  EXPECT_EQ(msg.fuelScore, I32_MAX);
  EXPECT_EQ(msg.totalScore, I32_MAX);
}

}  // namespace

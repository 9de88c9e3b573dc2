// Fixture for tests of the process-wide score state: every test starts, and
// leaves, the four Occurrence records and the tracker as the library loads
// them (records restarted with their computed values at 0, tracker idle with
// zeroed buffers).
#pragma once

#include <gtest/gtest.h>

#include "razazozovu/ScoreRec.hpp"
#include "score/Occurrence.hpp"
#include "score/TripScore.hpp"

class ScoreStateTest : public ::testing::Test {
 protected:
  void SetUp() override { restoreLoadState(); }
  void TearDown() override { restoreLoadState(); }

  static void restoreLoadState() {
    for (Occurrence* record : {&Occurrence::DIFFICULTY, &Occurrence::CHANGE_INSPEED,
                               &Occurrence::HARD_BRAKE, &Occurrence::HARD_CORNERING}) {
      record->restart();
      record->ratePerHour = 0.0f;
      record->score = 0.0f;
      record->avgScore = 0.0f;
      record->rateScore = 0.0f;
    }
    TripScore::get().init();
    TripScore::comMsg1 = razazozovu::ScoreRec{};
    TripScore::comMsg2 = razazozovu::ScoreRec{};
    TripScore::startTime = 0;
  }
};

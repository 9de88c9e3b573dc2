// The process-wide trip score tracker behind TripScoreInterface: turns the
// Occurrence counts since the trip's start into a ScoreRec.
//
// All state is static (the two alternating message buffers, the current and
// the published buffer, the start time) or in the Occurrence records, so every
// TripScore object works on the same tracker. Unsynchronised: drive it, and
// ProcForScore::getLevel, from one thread at a time. Times are milliseconds,
// positions degrees.
//
// States: idle (after load or init: no current buffer, no message), open
// (reset done, no message of this trip yet), published (calcScore done).
#pragma once

#include <cstdint>

#include "razazozovu/ScoreRec.hpp"
#include "razazozovu/TripScoreInterface.hpp"

class TripScore : public razazozovu::TripScoreInterface {
 public:
  // The two message buffers alternate from trip to trip, so a new trip never
  // overwrites the message getLatestScoreMsg returns before it publishes one.
  static razazozovu::ScoreRec comMsg1;
  static razazozovu::ScoreRec comMsg2;
  // Buffer of the current trip; null when idle.
  static razazozovu::ScoreRec* scoreComMsg;
  // Buffer of the last published message; null until calcScore and after init.
  static razazozovu::ScoreRec* latestScoreComMsg;
  // Start of the current trip.
  static int64_t startTime;

  // The process-wide object, created on first use and never destroyed.
  static TripScore& get();

  // Restarts the records, switches to the other buffer and writes the start
  // fields into it; the published message stays readable.
  void reset(int64_t start, double startLat, double startLongit) override;
  // Back to idle: forgets the current and the published buffer (their
  // contents, startTime and the records stay as they are).
  void init() override;
  // Evaluates the trip from startTime to endTime and publishes the message in
  // the current buffer. Ignored when idle.
  void calcScore(int64_t endTime, int64_t confirmTripEndedTimestamp, double endLat,
                 double endLongit) override;
  // A copy of the published message; all zero when none is published.
  razazozovu::ScoreRec getLatestScoreMsg() override;
};

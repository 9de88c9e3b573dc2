// One counter of driving events and its score: the open counting period, the
// capped total of the closed periods, and the last evaluation as events per
// hour and a score from 0 to 100.
//
// There are exactly four records, process-wide static members, one per event
// kind plus difficulty (every report of any kind). ProcForScore::getLevel adds
// to them, TripScore restarts and evaluates them; both must be driven from one
// thread at a time. Times are milliseconds; arithmetic is single precision as
// the scores are defined in it.
#pragma once

#include <cstdint>
#include <string>

class Occurrence {
 public:
  // Dynamically initialised (the name is a std::string) when the library is
  // loaded, in the order below, and destroyed at exit in reverse. They are only
  // used from calls (getLevel, TripScore), never from another static
  // initialiser, so nothing reads them before they are constructed.
  static Occurrence DIFFICULTY;
  static Occurrence CHANGE_INSPEED;
  static Occurrence HARD_BRAKE;
  static Occurrence HARD_CORNERING;

  // Ends with a restart; the computed floats start at 0.
  Occurrence(std::string name, int32_t periodCap, float maxRatePerHour, float avgSlope,
             int32_t avgBase, float rateSlope, int32_t rateBase, float weight);

  // Begins a trip: no period closed yet, nothing counted.
  void restart();

  // Closes the open period (adding at most periodCap of it to totalCount) and
  // opens a new one already holding firstCount.
  void startNewPeriod(int32_t firstCount);

  // Closes the open period and evaluates the trip from start to now
  // (milliseconds, 32-bit): updates ratePerHour, score and, after the first
  // close, avgScore and rateScore. Returns score rounded half away from zero.
  int32_t calcScore(int32_t start, int32_t now);

  std::string name;
  int32_t periodIndex = -1;  // -1 after a restart, +1 per closed period
  int32_t pendingCount = 0;  // level sum of the open period
  int32_t totalCount = 0;    // sum of the closed periods, each capped at periodCap
  int32_t periodCap;
  float ratePerHour = 0.0f;  // events per hour at the last evaluation, capped
  float maxRatePerHour;
  float score = 0.0f;  // last evaluation, unrounded
  float avgSlope;
  float avgScore = 0.0f;  // average-based score, kept for inspection only
  int32_t avgBase;
  float rateSlope;
  float rateScore = 0.0f;  // rate-based score of the last evaluation
  int32_t rateBase;
  float weight;  // share in the trip's total score
};

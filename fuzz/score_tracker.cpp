// Fuzz target: the process-wide trip score tracker driven by any sequence of
// reset, getLevel, calcScore, getLatestScoreMsg and init, with any times,
// positions, magnitudes and event kinds, through handles made on the way.
//
// Checks against a model of the tracker's states (idle, open, published): a
// published message carries the start of the last reset and the arguments of
// the last calcScore; calcScore when idle changes nothing; a message is all
// zero until one is published; getLevel is 0 for unscored kinds and never
// negative.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/ScoreRec.hpp"
#include "razazozovu/TripScoreInterface.hpp"
#include "score/Occurrence.hpp"
#include "score/TripScore.hpp"

using razazozovu::ScoreRec;
using razazozovu::TripScoreInterface;

namespace {

bool sameRec(const ScoreRec& a, const ScoreRec& b) {
  return a.accelScore == b.accelScore && a.corneringScore == b.corneringScore &&
         a.fuelScore == b.fuelScore && a.totalScore == b.totalScore &&
         a.confirmTripEndedTimestamp == b.confirmTripEndedTimestamp &&
         fuzzcheck::sameBits(a.endLat, b.endLat) && fuzzcheck::sameBits(a.endLongit, b.endLongit) &&
         a.endTime == b.endTime && a.startTime == b.startTime &&
         fuzzcheck::sameBits(a.startLat, b.startLat) &&
         fuzzcheck::sameBits(a.startLongit, b.startLongit);
}

// Back to the state of a freshly loaded library, so that every input runs
// alone: idle tracker, zero buffers, records as constructed.
void restartTracker() {
  TripScore::get().init();
  TripScore::comMsg1 = ScoreRec{};
  TripScore::comMsg2 = ScoreRec{};
  TripScore::startTime = 0;
  for (Occurrence* record : {&Occurrence::DIFFICULTY, &Occurrence::CHANGE_INSPEED,
                             &Occurrence::HARD_BRAKE, &Occurrence::HARD_CORNERING}) {
    record->restart();
    record->ratePerHour = 0.0f;
    record->score = 0.0f;
    record->avgScore = 0.0f;
    record->rateScore = 0.0f;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  restartTracker();
  std::vector<std::shared_ptr<TripScoreInterface>> handles{TripScoreInterface::get()};
  // The model: two alternating buffers, the current one (-1 when idle) and the
  // published one (-1 when there is none).
  ScoreRec buffers[2] = {};
  int current = -1;
  int published = -1;

  while (!in.empty()) {
    TripScoreInterface& tracker = *handles[in.count(handles.size() - 1)];
    switch (in.op(6)) {
      case 0: {
        const int64_t startTime = in.anyInt64();
        const double startLat = in.anyDouble();
        const double startLng = in.anyDouble();
        tracker.reset(startTime, startLat, startLng);
        current = current == 0 ? 1 : 0;
        buffers[current].startTime = startTime;
        buffers[current].startLat = startLat;
        buffers[current].startLongit = startLng;
        break;
      }
      case 1: {
        static constexpr int32_t kKinds[] = {2, 3, 5};
        const int32_t kind = in.flag() ? kKinds[in.op(3)] : in.anyInt32();
        const int32_t level = ProcForScore::getLevel(in.flag(), in.anyDouble(), kind);
        FUZZ_CHECK(level >= 0);
        if (kind != 2 && kind != 3 && kind != 5) FUZZ_CHECK(level == 0);
        break;
      }
      case 2: {
        int64_t endTime = in.anyInt64();
        // Mostly a time shortly after the trip's start.
        if (current >= 0 && in.flag()) {
          int64_t afterStart = 0;
          if (!__builtin_add_overflow(buffers[current].startTime, in.count(100000000),
                                      &afterStart)) {
            endTime = afterStart;
          }
        }
        const int64_t confirm = in.anyInt64();
        const double endLat = in.anyDouble();
        const double endLng = in.anyDouble();
        tracker.calcScore(endTime, confirm, endLat, endLng);
        if (current >= 0) {
          // The scores are the tracker's; the rest must be the model's.
          const ScoreRec message = tracker.getLatestScoreMsg();
          ScoreRec& buffer = buffers[current];
          buffer.accelScore = message.accelScore;
          buffer.corneringScore = message.corneringScore;
          buffer.fuelScore = message.fuelScore;
          buffer.totalScore = message.totalScore;
          buffer.endTime = endTime;
          buffer.confirmTripEndedTimestamp = confirm;
          buffer.endLat = endLat;
          buffer.endLongit = endLng;
          published = current;
          FUZZ_CHECK(sameRec(message, buffer));
        }
        break;
      }
      case 3:
        FUZZ_CHECK(
            sameRec(tracker.getLatestScoreMsg(), published >= 0 ? buffers[published] : ScoreRec{}));
        break;
      case 4:
        tracker.init();
        current = -1;
        published = -1;
        break;
      default:
        if (handles.size() < 8) {
          handles.push_back(TripScoreInterface::get());
        } else {
          handles.erase(handles.begin());
        }
        break;
    }
  }
  return 0;
}

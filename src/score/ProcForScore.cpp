/*
 * Records one reported driving event. Every call adds one to the difficulty count. Events of the
 * three scored kinds whose magnitude reaches that kind's threshold also add a level to their
 * record, either into the open period or as the first count of a new period.
 */
#include "razazozovu/ProcForScore.hpp"

#include "razazozovu/NumericConversion.hpp"
#include "score/Occurrence.hpp"

namespace {

constexpr int32_t kHardBrakeKind = 2;
constexpr int32_t kChangeInspeedKind = 3;
constexpr int32_t kHardCorneringKind = 5;

}  // namespace

int32_t ProcForScore::getLevel(bool newPeriod, double magnitude, int32_t kind) {
  Occurrence::DIFFICULTY.pendingCount =
      numeric::saturatingAdd(Occurrence::DIFFICULTY.pendingCount, 1);

  Occurrence* record;
  double threshold;
  double step;
  switch (kind) {
    case kHardBrakeKind:
      record = &Occurrence::HARD_BRAKE;
      threshold = 0.4;
      step = 0.4;
      break;
    case kChangeInspeedKind:
      record = &Occurrence::CHANGE_INSPEED;
      threshold = 0.4;
      step = 1.0;
      break;
    case kHardCorneringKind:
      record = &Occurrence::HARD_CORNERING;
      threshold = 2.2;
      step = 0.48;
      break;
    default:
      // Unscored kinds have level 0 but still count toward difficulty.
      return 0;
  }
  // Written so that NaN, which compares false, counts as below the threshold.
  if (!(threshold <= magnitude)) return 0;

  // An infinite or huge magnitude saturates at the largest level.
  const int32_t level =
      numeric::saturatingAdd(numeric::truncateToInt32((magnitude - threshold) / step), 1);
  // Example: a hard brake of magnitude 1.3 gives (1.3 - 0.4) / 0.4 = 2.25, truncated to 2, plus 1,
  // so level 3; a new period first closes the open one, capped at periodCap.
  if (newPeriod) {
    record->startNewPeriod(level);
  } else {
    record->pendingCount = numeric::saturatingAdd(record->pendingCount, level);
  }
  return level;
}

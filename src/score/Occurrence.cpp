#include "score/Occurrence.hpp"

#include <algorithm>
#include <utility>

#include "razazozovu/NumericConversion.hpp"

namespace {

constexpr float kMsPerHour = 3600000.0f;
// Score of a record's first evaluation after a restart.
constexpr float kFirstEvaluationScore = 100.0f;

}  // namespace

// Each rate-based score runs linearly from rateBase at 0 events per hour to the
// other end of 0..100 at maxRatePerHour. The fractions are evaluated in single
// precision, which gives the float nearest to each exact fraction.
Occurrence Occurrence::DIFFICULTY("DIFFICULTY", 1300, 1400.0f, 100.0f / 1300.0f, 0,
                                  100.0f / 1400.0f, 0, 0.1f);
Occurrence Occurrence::CHANGE_INSPEED("CHANGE_INSPEED", 30, 1700.0f, -100.0f / 37.5f, 100,
                                      -100.0f / 1700.0f, 100, 0.45f);
Occurrence Occurrence::HARD_BRAKE("HARD_BRAKE", 50, 100.0f, -100.0f / 62.5f, 100, -100.0f / 100.0f,
                                  100, 0.45f);
Occurrence Occurrence::HARD_CORNERING("HARD_CORNERING", 30, 750.0f, -100.0f / 37.5f, 100,
                                      -100.0f / 750.0f, 100, 0.45f);

Occurrence::Occurrence(std::string name_, int32_t periodCap_, float maxRatePerHour_,
                       float avgSlope_, int32_t avgBase_, float rateSlope_, int32_t rateBase_,
                       float weight_)
    : name(std::move(name_)),
      periodCap(periodCap_),
      maxRatePerHour(maxRatePerHour_),
      avgSlope(avgSlope_),
      avgBase(avgBase_),
      rateSlope(rateSlope_),
      rateBase(rateBase_),
      weight(weight_) {
  restart();
}

void Occurrence::restart() {
  periodIndex = -1;
  pendingCount = 0;
  totalCount = 0;
}

void Occurrence::startNewPeriod(int32_t firstCount) {
  // Counters saturate: a flood of reports must not overflow them.
  totalCount = numeric::saturatingAdd(totalCount, std::min(pendingCount, periodCap));
  periodIndex = numeric::saturatingAdd(periodIndex, 1);
  pendingCount = firstCount;
}

int32_t Occurrence::calcScore(int32_t start, int32_t now) {
  // The difference wraps like 32-bit registers, so times that crossed 2^31
  // still give the right elapsed time; a start after now gives a negative
  // elapsed time and so a negative rate, which is evaluated like any other.
  const int32_t elapsedMs = numeric::wrapToInt32(static_cast<int64_t>(now) - start);
  // An evaluation at the trip's first millisecond has no rate: it counts as 0
  // events per hour rather than dividing by zero.
  const float perHour = elapsedMs == 0 ? 0.0f : kMsPerHour / static_cast<float>(elapsedMs);
  startNewPeriod(0);
  ratePerHour = perHour * static_cast<float>(totalCount);
  // The rate stops at the cap. Assigning the cap, rather than subtracting the
  // excess, keeps it exact even for a rate so far above the cap that
  // rate - (rate - cap) would round to 0 in single precision.
  if (ratePerHour - maxRatePerHour > 0.0f) ratePerHour = maxRatePerHour;
  if (periodIndex == 0) {
    score = kFirstEvaluationScore;
  } else {
    avgScore = static_cast<float>(totalCount) * avgSlope / static_cast<float>(periodIndex) +
               static_cast<float>(avgBase);
    rateScore = ratePerHour * rateSlope + static_cast<float>(rateBase);
    score = rateScore;
  }
  return numeric::roundToInt32(score);
}

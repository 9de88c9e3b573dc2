// The "new" road-distance rule: the speed-based estimate wins only when it is
// more than twice the great-circle distance (a NaN ratio does not); otherwise
// the great-circle distance times a coefficient (getCoordDistanceCoef for the
// two-point form). The speed is the mean of the two samples' speeds, or the
// larger of them when either is below getMinSpeed (metres per second).
// Settings are read at every call. Conversions are those of DistanceCalculator.
//
// Every three-argument calcDistance appends one flag to the segment kinds:
// BY_SPEED (1) when the speed-based estimate was chosen, BY_COEFFICIENT (0)
// otherwise. The record is guarded by a mutex, so one calculator may measure
// for several threads at once (all facades share one); the estimates
// themselves use no shared state.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "geo/DistanceCalculator.hpp"

class RAZAZOZOVU_EXPORT DistanceCalculatorNew : public DistanceCalculator {
 public:
  static constexpr int16_t BY_COEFFICIENT = 0;
  static constexpr int16_t BY_SPEED = 1;

  DistanceCalculatorNew() = default;
  // Copies the other calculator's record as it stands.
  DistanceCalculatorNew(const DistanceCalculatorNew& other);
  DistanceCalculatorNew& operator=(const DistanceCalculatorNew& other);

  // calcDistance(a, b, getCoordDistanceCoef()), through virtual dispatch.
  int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                       const razazozovu::RoadEventPoint& b) override;
  // The same rule with an explicit stretch coefficient.
  virtual int64_t calcDistance(const razazozovu::RoadEventPoint& a,
                               const razazozovu::RoadEventPoint& b, double coef);

  // A copy of the record: one flag per three-argument measurement since the
  // last DistanceCalculatorAdaptive::calcDistances, which replaces the record
  // with the flags of its own pairs. Consistent while other threads measure.
  std::vector<int16_t> getSegmentKinds() const;

 protected:
  struct Estimate {
    int64_t distance;  // metres
    int16_t kind;      // BY_SPEED or BY_COEFFICIENT
  };
  // The rule itself; touches no member.
  static Estimate estimate(const razazozovu::RoadEventPoint& a, const razazozovu::RoadEventPoint& b,
                           double coef);
  void appendSegmentKind(int16_t kind);
  // Makes kinds the whole record in one step: a reader never sees the record
  // of one call mixed with another's.
  void replaceSegmentKinds(std::vector<int16_t> kinds);

 private:
  mutable std::mutex segmentKindsMutex;  // guards segmentKinds
  std::vector<int16_t> segmentKinds;
};

/*
 * Implements the new rule along with its record of which estimate won. The two-argument
 * calcDistance forwards the default coefficient to the virtual three-argument form. That form
 * computes the estimate and appends one flag under the mutex. The adaptive subclass calls estimate
 * directly and installs a whole call's flags through replaceSegmentKinds. Copying and assignment
 * read the source's record through its locked getter, so the mutexes themselves are never copied.
 */
#include "geo/DistanceCalculatorNew.hpp"

#include "geo/DistanceEarth.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr double kHalf = 0.5;
// The speed-based estimate is trusted only when it exceeds the great-circle
// distance by more than this ratio.
constexpr double kSpeedToStraightRatioLimit = 2.0;

}  // namespace

int64_t DistanceCalculatorNew::calcDistance(const RoadEventPoint& a, const RoadEventPoint& b) {
  // The coefficient is read on every call, so a change to the setting applies to the next
  // measurement.
  return calcDistance(a, b, TripDirectionSettings::getCoordDistanceCoef());
}

DistanceCalculatorNew::DistanceCalculatorNew(const DistanceCalculatorNew& other)
    : DistanceCalculator(other), segmentKinds(other.getSegmentKinds()) {}

DistanceCalculatorNew& DistanceCalculatorNew::operator=(const DistanceCalculatorNew& other) {
  // The source's lock is released before this object's lock is taken. Two threads assigning a = b
  // and b = a therefore never hold both locks at once.
  if (this != &other) replaceSegmentKinds(other.getSegmentKinds());
  return *this;
}

int64_t DistanceCalculatorNew::calcDistance(const RoadEventPoint& a, const RoadEventPoint& b,
                                            double coef) {
  const Estimate result = estimate(a, b, coef);
  appendSegmentKind(result.kind);
  return result.distance;
}

std::vector<int16_t> DistanceCalculatorNew::getSegmentKinds() const {
  const std::lock_guard<std::mutex> lock(segmentKindsMutex);
  return segmentKinds;
}

void DistanceCalculatorNew::appendSegmentKind(int16_t kind) {
  const std::lock_guard<std::mutex> lock(segmentKindsMutex);
  segmentKinds.push_back(kind);
}

void DistanceCalculatorNew::replaceSegmentKinds(std::vector<int16_t> kinds) {
  {
    const std::lock_guard<std::mutex> lock(segmentKindsMutex);
    // The swap makes the replacement a single step under the lock, and the old vector is destroyed
    // after the lock is released.
    segmentKinds.swap(kinds);
  }
  // kinds now holds the previous record, freed outside the lock.
}

DistanceCalculatorNew::Estimate DistanceCalculatorNew::estimate(const RoadEventPoint& a,
                                                                const RoadEventPoint& b,
                                                                double coef) {
  const double dt = elapsedSeconds(a, b);
  const double minSpeed = TripDirectionSettings::getMinSpeed();
  // Below the minimum speed a sample's speed is not trusted for a mean: take
  // the larger of the two.
  const double speed = (b.speed < minSpeed || a.speed < minSpeed)
                           ? (b.speed < a.speed ? a.speed : b.speed)
                           : (b.speed + a.speed) * kHalf;
  const double bySpeed = dt * speed;
  const double straight = distanceEarth(a.lat, a.lng, b.lat, b.lng);
  // Example: 10 s at 7 m/s is 70 m. Against 30 m straight the ratio is 2.33, so 70 is returned.
  // Against 40 m the ratio is 1.75, so 40 times coef is returned. A zero straight distance gives
  // an infinite ratio, which counts as speed when bySpeed is positive. If both are zero the ratio
  // is NaN and the coefficient path is taken. A negative elapsed time also falls to the
  // coefficient path.
  if (bySpeed / straight > kSpeedToStraightRatioLimit) {
    return {numeric::truncateToInt64(bySpeed), BY_SPEED};
  }
  return {numeric::truncateToInt64(straight * coef), BY_COEFFICIENT};
}

#include "geo/DistanceCalculatorNew.hpp"

#include "common/NumericConversion.hpp"
#include "geo/DistanceEarth.hpp"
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
  return calcDistance(a, b, TripDirectionSettings::getCoordDistanceCoef());
}

int64_t DistanceCalculatorNew::calcDistance(const RoadEventPoint& a, const RoadEventPoint& b,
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
  double estimate = 0.0;
  if (bySpeed / straight > kSpeedToStraightRatioLimit) {
    segmentKinds.push_back(kBySpeed);
    estimate = bySpeed;
  } else {
    segmentKinds.push_back(kByCoefficient);
    estimate = straight * coef;
  }
  return numeric::truncateToInt64(estimate);
}

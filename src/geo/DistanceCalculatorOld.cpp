/*
 * Implements the old rule in a single two-argument calcDistance that keeps no record of which
 * estimate it chose.
 */
#include "geo/DistanceCalculatorOld.hpp"

#include "geo/DistanceEarth.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::RoadEventPoint;

namespace {

constexpr double kHalf = 0.5;

}  // namespace

int64_t DistanceCalculatorOld::calcDistance(const RoadEventPoint& a, const RoadEventPoint& b) {
  const double dt = elapsedSeconds(a, b);
  // Only a standing (or reversed) first sample makes the larger speed count.
  const double speed =
      a.speed <= 0.0 ? (b.speed < a.speed ? a.speed : b.speed) : (a.speed + b.speed) * kHalf;
  const double bySpeed = dt * speed;
  const double straight = distanceEarth(a.lat, a.lng, b.lat, b.lng);
  // Only a strictly longer straight distance wins. Example: 10 s at 5 m/s is 50 m, so a 60 m
  // straight line gives 60 times coef. A tie or a NaN gives bySpeed.
  const double estimate = straight > bySpeed
                              ? straight * razazozovu::TripDirectionSettings::getCoordDistanceCoef()
                              : bySpeed;
  return numeric::truncateToInt64(estimate);
}

/*
 * Computes haversine distances in two ways: straight from degrees, or from positions prepared once
 * by greatCirclePosition. Both perform the same operations in the same order, so their results
 * match exactly.
 */
#include "geo/DistanceEarth.hpp"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerHalfTurn = 180.0;
constexpr double kEarthDiameterMetres = 12742000.0;
constexpr double kHalf = 0.5;

}  // namespace

double deg2rad(double degrees) { return degrees * kPi / kDegreesPerHalfTurn; }

double rad2deg(double radians) { return radians * kDegreesPerHalfTurn / kPi; }

double distanceEarth(double lat1, double lng1, double lat2, double lng2) {
  const double phi1 = deg2rad(lat1);
  const double phi2 = deg2rad(lat2);
  const double lambda1 = deg2rad(lng1);
  const double lambda2 = deg2rad(lng2);
  const double s1 = std::sin((phi2 - phi1) * kHalf);
  const double s2 = std::sin((lambda2 - lambda1) * kHalf);
  // The grouping of these products must stay identical in both overloads; regrouping changes the
  // rounding and breaks the bit-for-bit match.
  const double h = s1 * s1 + s2 * (s2 * (std::cos(phi1) * std::cos(phi2)));
  // asin(sqrt(h)) is half the central angle, so multiplying it by the diameter gives the arc
  // length. An h slightly above 1 gives NaN.
  return std::asin(std::sqrt(h)) * kEarthDiameterMetres;
}

GreatCirclePosition greatCirclePosition(double lat, double lng) {
  const double phi = deg2rad(lat);
  // The cosine comes from the same phi the degree form computes, which keeps the two paths equal.
  return {phi, deg2rad(lng), std::cos(phi)};
}

double distanceEarth(const GreatCirclePosition& a, const GreatCirclePosition& b) {
  const double s1 = std::sin((b.phi - a.phi) * kHalf);
  const double s2 = std::sin((b.lambda - a.lambda) * kHalf);
  const double h = s1 * s1 + s2 * (s2 * (a.cosPhi * b.cosPhi));
  return std::asin(std::sqrt(h)) * kEarthDiameterMetres;
}

/*
 * Gives the flat metre geometry the simulation uses, including vector arithmetic, nearest points
 * on segments and heading changes, together with conversion between a local east/north frame and
 * degrees. The conversion is linear in both directions, with a longitude scale fixed by the cosine
 * of the origin's latitude, so toGeo and toLocal invert each other exactly apart from rounding.
 */
#include "LocalFrame.hpp"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {
constexpr double kEarthRadiusMetres = 6371000.0;
constexpr double kPi = 3.141592653589793;
constexpr double kMetresPerDegree = kEarthRadiusMetres * kPi / 180.0;
}  // namespace

double length(Vec2 v) { return std::hypot(v.x, v.y); }

double distance(Vec2 a, Vec2 b) { return length(b - a); }

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 nearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const double squared = dot(ab, ab);
  // The projection is clamped to the segment, and a zero-length segment yields a.
  const double t = squared > 0.0 ? std::clamp(dot(p - a, ab) / squared, 0.0, 1.0) : 0.0;
  return a + ab * t;
}

double turnAngleDegrees(Vec2 a, Vec2 b) {
  const double norms = length(a) * length(b);
  // A zero-length direction counts as no turn.
  if (norms <= 0.0) return 0.0;
  // Clamping keeps rounding from pushing the cosine past ±1, where acos would return NaN.
  const double cosine = std::clamp(dot(a, b) / norms, -1.0, 1.0);
  return std::acos(cosine) * 180.0 / kPi;
}

LocalFrame::LocalFrame(double originLat, double originLng)
    : originLat_(originLat),
      originLng_(originLng),
      metresPerDegreeLat_(kMetresPerDegree),
      metresPerDegreeLng_(kMetresPerDegree * std::cos(originLat * kPi / 180.0)) {}

GeoPosition LocalFrame::toGeo(Vec2 local) const {
  return {originLat_ + local.y / metresPerDegreeLat_, originLng_ + local.x / metresPerDegreeLng_};
}

Vec2 LocalFrame::toLocal(GeoPosition geo) const {
  return {(geo.lng - originLng_) * metresPerDegreeLng_,
          (geo.lat - originLat_) * metresPerDegreeLat_};
}

}  // namespace sim

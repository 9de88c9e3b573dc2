// A flat east/north frame in metres around a city's origin.
//
// Scenarios are built in metres and handed to the library in degrees. The
// frame is equirectangular on a sphere of radius 6371 km (the library's
// great-circle distance uses the same sphere), so over a few kilometres its
// distances agree with the library's to well under a metre.
#pragma once

namespace sim {

// A position or a displacement in metres: x east, y north.
struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
double length(Vec2 v);
double distance(Vec2 a, Vec2 b);
double dot(Vec2 a, Vec2 b);
// The point of the segment from a to b nearest to p (a when a and b coincide).
Vec2 nearestOnSegment(Vec2 p, Vec2 a, Vec2 b);
// Heading change from direction a to direction b, degrees in [0, 180].
double turnAngleDegrees(Vec2 a, Vec2 b);

// Latitude and longitude in degrees.
struct GeoPosition {
  double lat = 0.0;
  double lng = 0.0;
};

class LocalFrame {
 public:
  LocalFrame() = default;
  LocalFrame(double originLat, double originLng);

  GeoPosition toGeo(Vec2 local) const;
  Vec2 toLocal(GeoPosition geo) const;
  GeoPosition origin() const { return {originLat_, originLng_}; }

 private:
  double originLat_ = 0.0;
  double originLng_ = 0.0;
  double metresPerDegreeLat_ = 1.0;
  double metresPerDegreeLng_ = 1.0;
};

}  // namespace sim

// Great-circle distance on a sphere and degree/radian conversion.
//
// distanceEarth is the one geodesic formula of the library: the haversine
// formula on a sphere of diameter 12,742,000 m, evaluated in a fixed order so
// that every platform gives the same bits (the build turns floating-point
// contraction off). Positions are degrees, distances metres. h is not clamped,
// so antipodal rounding can give NaN; the result is symmetric in its positions.
// Road-distance estimates built on it live in DistanceCalculator*.hpp.
#pragma once

#include "razazozovu/Export.hpp"

// degrees * pi / 180 (multiplication first).
RAZAZOZOVU_EXPORT double deg2rad(double degrees);
// radians * 180 / pi.
RAZAZOZOVU_EXPORT double rad2deg(double radians);
// Great-circle distance in metres between (lat1, lng1) and (lat2, lng2), degrees.
RAZAZOZOVU_EXPORT double distanceEarth(double lat1, double lng1, double lat2, double lng2);

// A position made ready for great-circle distances: its angles in radians and
// the cosine of its latitude, worked out once for all the distances it takes
// part in (a walk along a trip measures each point twice).
struct GreatCirclePosition {
  double phi;     // latitude, radians
  double lambda;  // longitude, radians
  double cosPhi;  // cos(phi)
};

// The position (lat, lng), degrees, made ready.
RAZAZOZOVU_EXPORT GreatCirclePosition greatCirclePosition(double lat, double lng);
// distanceEarth between the two positions, bit for bit: the same operations on
// the same values.
RAZAZOZOVU_EXPORT double distanceEarth(const GreatCirclePosition& a, const GreatCirclePosition& b);

// Great-circle distance on a sphere and degree/radian conversion.
//
// distanceEarth (the public razazozovu/DistanceEarth.hpp) is the one geodesic
// formula of the library: the haversine formula on a sphere of diameter
// 12,742,000 m, evaluated in a fixed order so that every platform gives the
// same bits (the build turns floating-point contraction off). Positions are
// degrees, distances metres. h is not clamped, so antipodal rounding can give
// NaN; the result is symmetric in its positions. This header adds the
// library's own conveniences around it. Road-distance estimates built on it
// live in DistanceCalculator*.hpp.
#pragma once

#include "razazozovu/DistanceEarth.hpp"
#include "razazozovu/Export.hpp"

// degrees * pi / 180 (multiplication first).
RAZAZOZOVU_EXPORT double deg2rad(double degrees);
// radians * 180 / pi.
RAZAZOZOVU_EXPORT double rad2deg(double radians);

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

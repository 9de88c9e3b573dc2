// Great-circle distance between two positions on the Earth.
//
// The one geodesic formula of the library: the haversine formula on a sphere
// of diameter 12,742,000 m, evaluated in a fixed order so that every platform
// gives the same bits. Positions are degrees (latitude, longitude), the result
// is metres. It is symmetric in its positions; antipodal rounding can give NaN.
//
// Declared outside the razazozovu namespace: native callers link against this
// name.
#pragma once

#include "razazozovu/Export.hpp"

// Great-circle distance in metres between (lat1, lng1) and (lat2, lng2), degrees.
RAZAZOZOVU_EXPORT double distanceEarth(double lat1, double lng1, double lat2, double lng2);

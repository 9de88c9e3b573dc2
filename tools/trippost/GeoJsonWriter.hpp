// A GeoJSON FeatureCollection of a trip's map layers, for any web map.
//
// Every feature has a "layer" property: "trip" (the recorded points as one
// line), "important" (one point per important point, with its trip index and
// type), "request" (one line per request), "suspected" (the middle point of a
// detour, with its bypass distance), "removed", "glitch" and "final route".
// Coordinates are [longitude, latitude].
#pragma once

#include <string>

#include "MapLayers.hpp"

namespace trippost {

std::string mapGeoJson(const MapLayers& layers);

}  // namespace trippost

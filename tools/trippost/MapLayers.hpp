// What a map of one trip shows, for the GeoJSON and SVG writers: the recorded
// trip and, as far as they are known, the important points, the requests, the
// suspected places, the removed points, the GPS faults, the road actually
// driven and the final road route.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "razazozovu/LatLng.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "sim/ApplicationLoop.hpp"
#include "sim/LocalFrame.hpp"

namespace trippost {

// A simulated GPS fault: its kind (empty for the grid's single-fix glitches)
// and the trip points it displaced.
struct MapFault {
  std::string name;
  std::vector<size_t> indices;  // ascending
};

struct MapLayers {
  std::vector<razazozovu::RoadEventPoint> trip;
  std::vector<int64_t> importantIndices;                  // trip indices, as first chosen
  std::vector<std::vector<razazozovu::LatLng>> requests;  // requests of the important points
  std::vector<sim::SuspectedPlace> suspectedPlaces;
  std::vector<int64_t> removedIndices;                    // dropped by either refinement
  std::vector<size_t> glitchIndices;                      // simulated trips only
  std::vector<MapFault> faults;                           // the same points, fault by fault
  std::vector<sim::GeoPosition> trueRoute;                // the road driven, simulated trips only
  std::vector<std::vector<sim::GeoPosition>> finalRoute;  // road path of each final leg
};

}  // namespace trippost

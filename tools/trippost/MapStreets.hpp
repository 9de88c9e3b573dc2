// The streets a map draws under a trip, by class, in the city's frame: the
// street grid's all alike, a real city's as motorways, main roads and
// residential streets, with the data's attribution where it needs one.
#pragma once

#include <string>
#include <vector>

#include "sim/CityGrid.hpp"
#include "sim/LocalFrame.hpp"
#include "sim/RoadNetwork.hpp"

namespace trippost {

enum class StreetClass { MOTORWAY, MAIN, MINOR };

struct Street {
  StreetClass streetClass = StreetClass::MINOR;
  std::vector<sim::Vec2> points;
};

struct MapStreets {
  sim::LocalFrame frame;
  std::vector<Street> streets;  // drawn in order: minor streets first
  sim::Vec2 low;                // bounds of every street
  sim::Vec2 high;
  bool byClass = false;     // the legend names the classes
  std::string attribution;  // shown on the map; none when empty
};

MapStreets gridStreets(const sim::City& city);
// Motorways and trunk roads, main roads (primary to tertiary) and the rest.
MapStreets networkStreets(const sim::RoadNetwork& network);

}  // namespace trippost

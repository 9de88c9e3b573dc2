/*
 * Turns a city's roads into the Street lists a map draws. gridStreets makes one MINOR two-point
 * street per grid segment and computes bounds from the nodes. networkStreets maps each road's
 * class through streetClass, takes the network's own bounds and sets the attribution. It orders
 * the streets so minor ones come first and motorways last.
 */
#include "MapStreets.hpp"

#include <algorithm>

namespace trippost {

namespace {

StreetClass streetClass(sim::RoadClass roadClass) {
  switch (roadClass) {
    case sim::RoadClass::MOTORWAY:
    case sim::RoadClass::TRUNK:
      return StreetClass::MOTORWAY;
    case sim::RoadClass::PRIMARY:
    case sim::RoadClass::SECONDARY:
    case sim::RoadClass::TERTIARY:
      return StreetClass::MAIN;
    // Any road class not named above is drawn as a minor street.
    default:
      return StreetClass::MINOR;
  }
}

}  // namespace

MapStreets gridStreets(const sim::City& city) {
  MapStreets map;
  map.frame = city.frame;
  const std::vector<sim::Vec2>& nodes = city.roads.nodes();
  for (const sim::RoadSegment& s : city.roads.segments()) {
    // at() throws std::out_of_range if a segment names a node outside the list.
    map.streets.push_back(
        {StreetClass::MINOR,
         {nodes.at(static_cast<size_t>(s.from)), nodes.at(static_cast<size_t>(s.to))}});
  }
  // With no nodes, low and high keep their default values.
  if (!nodes.empty()) {
    map.low = map.high = nodes.front();
    for (const sim::Vec2& p : nodes) {
      map.low = {std::min(map.low.x, p.x), std::min(map.low.y, p.y)};
      map.high = {std::max(map.high.x, p.x), std::max(map.high.y, p.y)};
    }
  }
  return map;
}

MapStreets networkStreets(const sim::RoadNetwork& network) {
  MapStreets map;
  map.frame = network.frame();
  map.low = network.low();
  map.high = network.high();
  map.byClass = true;
  map.attribution = "\u00a9 OpenStreetMap contributors (ODbL)";
  for (const sim::Road& road : network.roads())
    map.streets.push_back({streetClass(road.roadClass), road.points});
  // Sorts by descending enum value: MINOR (2), then MAIN, then MOTORWAY (0) last, so larger roads
  // are drawn over smaller ones. Stable sorting keeps the network's order within each class.
  std::stable_sort(map.streets.begin(), map.streets.end(), [](const Street& a, const Street& b) {
    return static_cast<int>(a.streetClass) > static_cast<int>(b.streetClass);
  });
  return map;
}

}  // namespace trippost

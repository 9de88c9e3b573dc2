// Fuzz target: the simulation's reader of road extracts (GeoJSON) on any
// bytes.
//
// Checks: the reader either gives a network of usable roads or throws a
// std::runtime_error naming the file (and the line, for a JSON syntax
// error); any other exception, crash, sanitizer report or runaway allocation
// is a finding. An accepted network spans at most 100 km, holds roads of at
// least two finite points, and answers its nearest-road questions: a road's
// own first point lies on that road.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzCheck.hpp"
#include "ReaderChecks.hpp"
#include "sim/RoadNetwork.hpp"

namespace {

bool isFinite(sim::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void checkRoads(const sim::RoadNetwork& network) {
  FUZZ_CHECK(!network.roads().empty());
  for (const sim::Road& road : network.roads()) {
    FUZZ_CHECK(road.points.size() >= 2);
    for (const sim::Vec2& p : road.points) FUZZ_CHECK(isFinite(p));
    FUZZ_CHECK(road.roadClass >= sim::RoadClass::MOTORWAY &&
               road.roadClass <= sim::RoadClass::SERVICE);
    FUZZ_CHECK(road.maxSpeed >= 0.0 && std::isfinite(road.maxSpeed));
  }
  const sim::Vec2 span = network.high() - network.low();
  FUZZ_CHECK(span.x >= 0.0 && span.y >= 0.0 && span.x <= 100000.0 && span.y <= 100000.0);
}

void checkQueries(const sim::RoadNetwork& network) {
  const sim::Vec2 start = network.roads().front().points.front();
  const sim::RoadPosition onRoad = network.placeOnRoad(0, start);
  FUZZ_CHECK(onRoad.road == 0 && onRoad.distance == 0.0);
  const sim::RoadPosition nearest = network.nearest(start, 1.0);
  FUZZ_CHECK(nearest.road >= 0 && nearest.distance == 0.0);
  const sim::Vec2 middle = (network.low() + network.high()) * 0.5;
  for (const sim::RoadPosition& position : network.nearbyRoads(middle, 500.0)) {
    FUZZ_CHECK(position.road >= 0 && position.distance <= 500.0);
  }
  FUZZ_CHECK(network.nearest({NAN, 0.0}, 100.0).road == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz.geojson";
  try {
    const sim::RoadNetwork network = sim::RoadNetwork::parse(content, name);
    checkRoads(network);
    checkQueries(network);
  } catch (const std::runtime_error& error) {
    readercheck::checkInputMessage(error.what(), name, content);
  }
  return 0;
}

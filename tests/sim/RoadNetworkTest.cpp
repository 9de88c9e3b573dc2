// The road-extract reader: what it refuses and how it says so, what it reads
// from a road's tags, and the nearest-road index on long pieces.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sim/RoadNetwork.hpp"

namespace {

// Wraps comma-joined feature strings in a GeoJSON FeatureCollection.
std::string collection(const std::string& features) {
  return R"({"type": "FeatureCollection", "features": [)" + features + "]}";
}

// The id is pasted in raw, so both a quoted "way/1" and a bare number such as 42 can be tried.
std::string road(const std::string& properties, const std::string& coordinates,
                 const std::string& id = R"("way/1")") {
  return R"({"type": "Feature", "id": )" + id + R"(, "properties": {)" + properties +
         R"(}, "geometry": {"type": "LineString", "coordinates": )" + coordinates + "}}";
}

// Coordinates are in longitude, latitude order, as GeoJSON has them, making a short east–west
// stretch.
const std::string kShortRoad = "[[11.97, 57.70], [11.98, 57.70]]";

struct Refusal {
  const char* what;
  std::string geojson;
  const char* message;
};

TEST(RoadNetworkTest, RefusesWithTheFileAndWhatIsWrong) {
  // For the wide extract, two degrees of longitude at latitude 57.7 come to about 2 × 111.3 km ×
  // cos 57.7° ≈ 118.8 km, which is over the 100 km limit. Features are counted from 1.
  const Refusal refusals[] = {
      {"a syntax error names its line", "{\"type\":\n \"FeatureCollection\",,\n}",
       "roads.geojson:2: not valid JSON"},
      {"a number beyond a double", collection(road(R"("highway": "trunk")", "[[1e999, 57.7]]")),
       "roads.geojson: not valid JSON (a number out of range)"},
      {"not a collection", R"({"type": "Feature"})",
       "roads.geojson: not a GeoJSON FeatureCollection"},
      {"a type that is not a string", R"({"type": 7, "features": []})",
       "roads.geojson: not a GeoJSON FeatureCollection"},
      {"no road a car may use", collection(road(R"("highway": "footway")", kShortRoad)),
       "roads.geojson: no road a car may use"},
      {"a longitude beyond 180",
       collection(road(R"("highway": "trunk")", kShortRoad) + "," +
                  road(R"("highway": "trunk")", "[[180.5, 57.7], [11.9, 57.7]]")),
       "roads.geojson: feature 2: a coordinate outside longitude -180..180, latitude -90..90"},
      {"an extract wider than a city",
       collection(road(R"("highway": "trunk")", "[[11.0, 57.7], [13.0, 57.7]]")),
       "roads.geojson: the roads span 118.8 km; an extract may span at most 100.0 km"},
  };
  for (const Refusal& refusal : refusals) {
    try {
      // The second argument is the name that each expected refusal message starts with.
      sim::RoadNetwork::parse(refusal.geojson, "roads.geojson");
      ADD_FAILURE() << refusal.what << ": accepted";
    } catch (const std::runtime_error& error) {
      // rfind(prefix, 0) returns 0 only when the message begins with the expected text, so
      // messages that add more detail after it still pass.
      EXPECT_EQ(std::string(error.what()).rfind(refusal.message, 0), 0u)
          << refusal.what << ": " << error.what();
    }
  }
}

TEST(RoadNetworkTest, ReadsClassDirectionAndAccessFromTheTags) {
  const sim::RoadNetwork network = sim::RoadNetwork::parse(
      collection(road(R"("highway": "motorway", "maxspeed": "50 mph", "bridge": "yes")", kShortRoad,
                      "42") +
                 "," +
                 road(R"("highway": "living_street", "oneway": "no", "access": "private",
                         "tunnel": "no", "name": "Gatan")",
                      kShortRoad, R"("way/7")") +
                 "," + road(R"("highway": "service", "area": "yes")", kShortRoad)),
      "roads.geojson");
  // The service road tagged as an area is not read as a road, so only two roads remain.
  ASSERT_EQ(network.roads().size(), 2u);
  const sim::Road& motorway = network.roads()[0];
  // The number is read from the bare id 42 just as from "way/7".
  EXPECT_EQ(motorway.osmId, 42);
  EXPECT_EQ(motorway.roadClass, sim::RoadClass::MOTORWAY);
  // The motorway has no oneway tag, yet it is read as one-way.
  EXPECT_TRUE(motorway.oneWay);
  EXPECT_TRUE(motorway.bridge);
  // A maxspeed in mph becomes metres per second: 50 × 1609.344 / 3600 ≈ 22.35.
  EXPECT_NEAR(motorway.maxSpeed, 50 * 1609.344 / 3600.0, 1e-12);
  const sim::Road& street = network.roads()[1];
  EXPECT_EQ(street.osmId, 7);
  // living_street is read as the residential class.
  EXPECT_EQ(street.roadClass, sim::RoadClass::RESIDENTIAL);
  EXPECT_FALSE(street.oneWay);
  EXPECT_FALSE(street.tunnel);
  // access=private makes the road not public.
  EXPECT_FALSE(street.publicAccess);
  EXPECT_EQ(street.name, "Gatan");
}

// A 60 km diagonal piece is indexed in steps; every place along it must
// still be found from next to it.
TEST(RoadNetworkTest, FindsEveryPlaceOfALongDiagonalPiece) {
  // The piece runs from (11.5, 57.5) to (12.1, 57.9), 0.6 degrees east and 0.4 degrees north.
  const sim::RoadNetwork network = sim::RoadNetwork::parse(
      collection(road(R"("highway": "trunk")", "[[11.5, 57.5], [12.1, 57.9]]")), "roads.geojson");
  const sim::Vec2 a = network.roads()[0].points[0];
  const sim::Vec2 b = network.roads()[0].points[1];
  // 201 evenly spaced places along the piece, both ends included.
  for (int k = 0; k <= 200; ++k) {
    const sim::Vec2 place = a + (b - a) * (k / 200.0);
    // Each query sits √(3² + 2²) ≈ 3.6 m from its place, which is why the found distance must be
    // under 4 m.
    const sim::RoadPosition found = network.nearest(place + sim::Vec2{3.0, -2.0}, 10.0);
    EXPECT_EQ(found.road, 0) << "at " << k << "/200";
    EXPECT_LT(found.distance, 4.0);
  }
}

}  // namespace

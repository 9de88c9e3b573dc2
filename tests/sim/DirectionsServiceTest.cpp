/*
 * Tests the simulated directions service and its road graph on a nine-node hand-made grid, where
 * every expected distance can be worked out by hand. Points are given in local metres, turned into
 * latitude and longitude through the city's frame, and passed to DirectionsService::route. That
 * call answers one leg per pair of consecutive points and counts one request per call. Other tests
 * check sim::turnScore on bare paths, that RoadGraph's constructor refuses bad segments, and that
 * unconnected places get an infinite length and an empty path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "sim/DirectionsService.hpp"

namespace {

using sim::City;
using sim::DirectionsService;
using sim::LocalFrame;
using sim::RoadGraph;
using sim::Vec2;

// A hand-made street grid, metres east (x) and north (y); the segment between
// n4 and n5 is missing:
//
//   n6 (0,200) ----- n7 (100,200) --------- n8 (300,200)
//      |                |                        |
//   n3 (0,100) ----- n4 (100,100)           n5 (300,100)
//      |                |                        |
//   n0 (0,0)   ----- n1 (100,0)   --------- n2 (300,0)
City handMadeGrid() {
  // A node's index is its place in this list, n0 to n8 as drawn above.
  std::vector<Vec2> nodes{{0, 0},     {100, 0}, {300, 0},   {0, 100},  {100, 100},
                          {300, 100}, {0, 200}, {100, 200}, {300, 200}};
  // Segment {4, 5} is left out, so getting from n4 to n5 means going round through n8 or n2.
  std::vector<std::pair<int, int>> segments{{0, 1}, {1, 2}, {3, 4}, {6, 7}, {7, 8}, {0, 3},
                                            {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8}};
  // The frame's origin is at latitude 40, longitude -100.
  return {LocalFrame(40.0, -100.0), RoadGraph(std::move(nodes), segments)};
}

// Maps a local position through the city's frame into the point type that route takes.
razazozovu::LatLng at(const City& city, Vec2 local) {
  const sim::GeoPosition geo = city.frame.toGeo(local);
  return {geo.lat, geo.lng, 0.0};
}

struct LegCase {
  const char* what;
  Vec2 from;
  Vec2 to;
  int64_t distance;
  double turnScore;
};

// Lets gtest print a failing case by its description.
void PrintTo(const LegCase& c, std::ostream* os) { *os << c.what; }

class DirectionsServiceLegTest : public ::testing::TestWithParam<LegCase> {};

TEST_P(DirectionsServiceLegTest, RoadDistanceAndTurnsOfOneLeg) {
  const City city = handMadeGrid();
  DirectionsService service(city);
  const LegCase& c = GetParam();
  // Two points make exactly one leg.
  const std::vector<sim::DirectionsLeg> legs = service.route({at(city, c.from), at(city, c.to)});
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].distance, c.distance);
  EXPECT_EQ(legs[0].turnScore, c.turnScore);
  // Every leg's path holds at least its two end places.
  ASSERT_GE(legs[0].path.size(), 2u);
}

// A worked case: (140,55) is 40 m from the n1–n4 street and 55 m from the bottom one, so it snaps
// to (100,55) and runs 95 m straight to (100,150). From (250,4) the leg goes 50 m east to n2, 200
// m north to n8 and 50 m west, which makes 300 m with two turns.
INSTANTIATE_TEST_SUITE_P(
    HandMadeGrid, DirectionsServiceLegTest,
    ::testing::Values(
        // Points a few metres off the road are snapped onto it.
        LegCase{"along one segment", {20, 3}, {80, -2}, 60, 0.0},
        LegCase{"straight through an intersection", {50, 2}, {200, -3}, 150, 0.0},
        LegCase{"round the east side of the grid", {250, 4}, {250, 196}, 300, 2.0},
        LegCase{"one corner", {50, -1}, {100, 50}, 100, 1.0},
        LegCase{"round the missing segment", {300, 100}, {100, 100}, 400, 2.0},
        LegCase{"snapped to the nearest street", {140, 55}, {100, 150}, 95, 0.0}),
    [](const ::testing::TestParamInfo<LegCase>& param) {
      // gtest parameter names may hold only letters, digits and underscores, so the spaces in the
      // description are replaced.
      std::string name = param.param.what;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(DirectionsServiceTest, OneLegPerPairOfConsecutivePointsAndOneRequestPerCall) {
  const City city = handMadeGrid();
  DirectionsService service(city);
  // Four points give three legs from a single request.
  const std::vector<sim::DirectionsLeg> legs = service.route(
      {at(city, {0, 50}), at(city, {0, 150}), at(city, {300, 150}), at(city, {300, 50})});
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_EQ(legs[0].distance, 100);
  EXPECT_EQ(legs[1].distance, 400);  // up to n6, along the top, down to (300,150)
  EXPECT_EQ(legs[1].turnScore, 2.0);
  EXPECT_EQ(legs[2].distance, 100);
  // One call to route counts as one request, however many legs it returns.
  EXPECT_EQ(service.requestCount(), 1);

  // A single point forms no pair and returns no legs, but the call still counts as a request.
  EXPECT_TRUE(service.route({at(city, {0, 50})}).empty());
  EXPECT_EQ(service.requestCount(), 2);
}

struct TurnCase {
  std::vector<Vec2> path;
  double score;
};

TEST(TurnScoreTest, CountsTurnsAndHalvesSlightOnes) {
  // With two vertices there is no angle, so the score is 0. Judging by these cases, the line
  // between straight on and slight lies between 16.7 and 26.6 degrees, and a right angle or
  // sharper counts as a full turn.
  const std::vector<TurnCase> cases{
      {{{0, 0}, {100, 0}}, 0.0},
      {{{0, 0}, {100, 0}, {200, 30}}, 0.0},               // 16.7 degrees: straight on
      {{{0, 0}, {100, 0}, {200, 50}}, 0.5},               // 26.6 degrees: slight turn
      {{{0, 0}, {100, 0}, {100, 100}}, 1.0},              // right angle
      {{{0, 0}, {100, 0}, {0, 10}}, 1.0},                 // almost turning back
      {{{0, 0}, {100, 0}, {100, 100}, {140, 190}}, 1.5},  // a turn, then a slight one
  };
  for (const TurnCase& c : cases) {
    // The message names the path's size, because TurnCase has no description.
    EXPECT_EQ(sim::turnScore(c.path), c.score) << "path of " << c.path.size() << " vertices";
  }
}

TEST(RoadGraphTest, RefusesSegmentsToMissingNodesOrLoops) {
  // End 2 is past the last of the two nodes.
  EXPECT_THROW(RoadGraph({{0, 0}, {1, 0}}, {{0, 2}}), std::invalid_argument);
  // A segment from a node back to itself.
  EXPECT_THROW(RoadGraph({{0, 0}, {1, 0}}, {{1, 1}}), std::invalid_argument);
  // A negative node index.
  EXPECT_THROW(RoadGraph({{0, 0}, {1, 0}}, {{-1, 0}}), std::invalid_argument);
}

TEST(RoadGraphTest, UnconnectedPlacesHaveNoRoute) {
  // Two segments 500 m apart with nothing joining them.
  const RoadGraph graph({{0, 0}, {100, 0}, {0, 500}, {100, 500}}, {{0, 1}, {2, 3}});
  const sim::RoadRoute route =
      graph.route(graph.nearestPlace({50, 0}), graph.nearestPlace({50, 500}));
  // Having no route shows up as an infinite length and an empty path, not as an exception.
  EXPECT_TRUE(std::isinf(route.length));
  EXPECT_TRUE(route.path.empty());
}

}  // namespace

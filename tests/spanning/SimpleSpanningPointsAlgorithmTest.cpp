#include <gtest/gtest.h>

#include <vector>

#include "razazozovu/RoadEventPoint.hpp"
#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr PointType C = PointType::CORNERING;
constexpr PointType G = PointType::GPS_FIX;

RoadEventPoint at(double lat, double lng, PointType type = G) { return {lat, lng, 0, 10.0, type}; }

std::vector<uint32_t> indicesOf(const std::vector<IndexPoint>& selected) {
  std::vector<uint32_t> indices;
  for (const IndexPoint& p : selected) indices.push_back(p.index);
  return indices;
}

std::vector<uint32_t> select(const std::vector<RoadEventPoint>& points) {
  SimpleSpanningPointsAlgorithm simple;
  return indicesOf(simple.getSpanningPoints(points));
}

using Indices = std::vector<uint32_t>;

TEST(SimpleSpanningPoints, NothingToSelect) {
  EXPECT_TRUE(select({}).empty());
  EXPECT_TRUE(select({at(0, 0), at(-1, -1), at(0, 5), at(5, -1)}).empty());
}

TEST(SimpleSpanningPoints, KeepsOnlyValidPoints) {
  const std::vector<RoadEventPoint> points = {
      at(0.0, 10.0),  at(-1.0, 10.0), at(10.0, 0.0),     at(10.0, -1.0),  // one coordinate unusable
      at(-1.5, 10.0), at(1.0, -1.5),  at(-0.999, 0.001),                  // near the markers, valid
  };
  EXPECT_EQ(select(points), (Indices{4, 5, 6}));
}

TEST(SimpleSpanningPoints, RunAtOnePositionCollapsesToItsLastPoint) {
  const std::vector<RoadEventPoint> points = {at(45, 7), at(46, 7), at(46, 7), at(46, 7),
                                              at(47, 7)};
  SimpleSpanningPointsAlgorithm simple;
  const std::vector<IndexPoint> selected = simple.getSpanningPoints(points);
  ASSERT_EQ(indicesOf(selected), (Indices{0, 3, 4}));
  EXPECT_EQ(selected[1].latLng.lat, 46.0);
  EXPECT_EQ(selected[1].point->lat, 46.0);
  EXPECT_FALSE(selected[1].kept);
}

TEST(SimpleSpanningPoints, SamePositionIsSumOfCoordinateDifferencesBelowTenMillionths) {
  // 4e-6 + 5e-6 degrees apart: one position.
  EXPECT_EQ(select({at(45.0, 7.0), at(45.000004, 7.000005)}), (Indices{1}));
  // 2e-5 degrees of latitude alone: two positions.
  EXPECT_EQ(select({at(45.0, 7.0), at(45.00002, 7.0)}), (Indices{0, 1}));
  // Each difference alone is small, their sum is not.
  EXPECT_EQ(select({at(45.0, 7.0), at(45.000006, 7.000006)}), (Indices{0, 1}));
}

TEST(SimpleSpanningPoints, InvalidPointsDoNotInterruptTheCollapse) {
  EXPECT_EQ(select({at(45, 7), at(0, 0), at(-1, 3), at(45, 7), at(46, 7)}), (Indices{3, 4}));
}

struct CorneringCase {
  const char* name;
  std::vector<RoadEventPoint> points;
  Indices expected;
};

TEST(SimpleSpanningPoints, CorneringRuleKeepsOrDropsRepeatedPosition) {
  const CorneringCase cases[] = {
      // A kept point after a cornering event and a repeat that follows one too:
      // both stay.
      {"both after cornering", {at(45, 7, C), at(46, 7, C), at(46, 7)}, {0, 1, 2}},
      // The repeat does not follow a cornering event: it is dropped.
      {"only first after cornering", {at(45, 7, C), at(46, 7), at(46, 7)}, {0, 1}},
      // The cornering point before the repeat may itself be invalid.
      {"invalid cornering before repeat",
       {at(45, 7, C), at(46, 7), at(0, 0, C), at(46, 7)},
       {0, 1, 3}},
      // The kept point does not follow a cornering event: the repeat replaces
      // it, whatever precedes the repeat.
      {"repeat after cornering replaces", {at(45, 7), at(46, 7, C), at(46, 7)}, {0, 2}},
      // The trip's first point has no predecessor, which counts as not
      // CORNERING: the repeat replaces it.
      {"first point replaced", {at(46, 7, C), at(46, 7)}, {1}},
      // Once point 1 has replaced it, point 1 follows a cornering event and so
      // does point 2: both stay.
      {"first point replaced, then both kept", {at(46, 7, C), at(46, 7, C), at(46, 7)}, {1, 2}},
  };
  for (const CorneringCase& c : cases) {
    EXPECT_EQ(select(c.points), c.expected) << c.name;
  }
}

}  // namespace

/*
 * Checks the simulated city grid and the drives on it: the grid's size and connectivity, how block
 * lengths vary, repeatability by seed, one GPS fix a second near the true positions, glitches as
 * single displaced fixes, event points for hard braking, and refusal of impossible parameters.
 * Tests build a city with sim::buildCity and either inspect its RoadGraph or run
 * sim::simulateDrive on it, or build a whole scenario with sim::makeScenario. Shown points are
 * compared with the drive's truePositions by converting them to local metres through the city's
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "sim/Scenario.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using sim::Vec2;

// Converts the point to local metres and measures the distance to the nearest place on any road.
double distanceToRoads(const sim::City& city, const RoadEventPoint& point) {
  const Vec2 local = city.frame.toLocal({point.lat, point.lng});
  return sim::distance(city.roads.nearestPlace(local).position, local);
}

TEST(CityGridTest, EveryIntersectionHasTwoRoadsAndAllAreConnected) {
  sim::CityParams params;
  params.seed = 11;
  const sim::City city = sim::buildCity(params);
  const sim::RoadGraph& roads = city.roads;
  // 22 × 22 intersections.
  ASSERT_EQ(roads.nodes().size(), 22u * 22u);
  // Some segments of the full grid are missing, not too many.
  const size_t fullGrid = 2u * 22u * 21u;
  // A full grid has 22 rows of 21 segments in each of two directions, 2 × 22 × 21 = 924. More than
  // 831, that is 90 percent, must remain.
  EXPECT_LT(roads.segments().size(), fullGrid);
  EXPECT_GT(roads.segments().size(), fullGrid * 9 / 10);

  // Depth-first search from node 0 with an explicit stack, checking each node's degree as it is
  // reached.
  std::vector<bool> seen(roads.nodes().size(), false);
  std::vector<int> stack{0};
  seen[0] = true;
  size_t reached = 1;
  while (!stack.empty()) {
    const int node = stack.back();
    stack.pop_back();
    // At least two segments at every node means no dead ends, even at the grid's corners.
    EXPECT_GE(roads.segmentsAt(node).size(), 2u) << "node " << node;
    for (int segment : roads.segmentsAt(node)) {
      const int next = roads.otherEnd(segment, node);
      if (!seen[next]) {
        seen[next] = true;
        ++reached;
        stack.push_back(next);
      }
    }
  }
  // Reaching every node shows that the segments left out never split the grid.
  EXPECT_EQ(reached, roads.nodes().size());
}

TEST(CityGridTest, BlocksVaryInSize) {
  const sim::City city = sim::buildCity({});
  std::set<long> widths;
  for (const sim::RoadSegment& s : city.roads.segments())
    widths.insert(std::lround(s.length / 10.0));
  EXPECT_GT(widths.size(), 5u);
}

TEST(DriveTest, SameSeedSameTripOtherSeedOtherTrip) {
  // The fields are seed, minutes and glitches, in that order.
  const sim::Scenario a = sim::makeScenario({5, 3.0, 2});
  const sim::Scenario b = sim::makeScenario({5, 3.0, 2});
  const sim::Scenario c = sim::makeScenario({6, 3.0, 2});
  ASSERT_EQ(a.drive.points.size(), b.drive.points.size());
  for (size_t i = 0; i < a.drive.points.size(); ++i) {
    EXPECT_EQ(a.drive.points[i].lat, b.drive.points[i].lat);
    EXPECT_EQ(a.drive.points[i].lng, b.drive.points[i].lng);
    EXPECT_EQ(a.drive.points[i].time, b.drive.points[i].time);
    EXPECT_EQ(a.drive.points[i].speed, b.drive.points[i].speed);
    EXPECT_EQ(a.drive.points[i].mtype, b.drive.points[i].mtype);
  }
  EXPECT_EQ(a.drive.glitches, b.drive.glitches);
  // With a different seed, the second point must already differ.
  EXPECT_NE(a.drive.points[1].lat, c.drive.points[1].lat);
}

TEST(DriveTest, OneFixPerSecondInTimeOrderNearTheRoads) {
  sim::DriveParams params;
  params.minutes = 8.0;
  params.seed = 21;
  const sim::City city = sim::buildCity({});
  const sim::Drive drive = sim::simulateDrive(city, params);
  // Eight minutes at one fix a second, counting both ends: 480 + 1.
  EXPECT_EQ(drive.gpsFixCount, 8 * 60 + 1);
  ASSERT_EQ(drive.truePositions.size(), drive.points.size());
  int corners = 0;
  // Starting one second before startTime lets the first fix, which must be at startTime, pass the
  // 1000 ms gap check.
  int64_t previousFix = params.startTime - 1000;
  for (size_t i = 0; i < drive.points.size(); ++i) {
    const RoadEventPoint& p = drive.points[i];
    if (i > 0) {
      // Non-fix points may share a time with their neighbours, so the order only has to be
      // non-decreasing.
      EXPECT_GE(p.time, drive.points[i - 1].time);
    }
    if (p.mtype == PointType::GPS_FIX) {
      EXPECT_EQ(p.time - previousFix, 1000);
      previousFix = p.time;
    }
    if (p.mtype == PointType::CORNERING) ++corners;
    EXPECT_GE(p.speed, 0.0);
    EXPECT_LT(p.speed, 20.0);
    // GPS noise of a few metres, never tens.
    const Vec2 shown = city.frame.toLocal({p.lat, p.lng});
    EXPECT_LT(sim::distance(shown, drive.truePositions[i]), 20.0) << "point " << i;
  }
  EXPECT_GT(corners, 3);
  EXPECT_GT(drive.drivenMetres, 2000.0);
  // The upper bound is an average of 16 m/s over 480 s, which is 7680 m.
  EXPECT_LT(drive.drivenMetres, 8 * 60 * 16.0);
}

TEST(DriveTest, GlitchesAreSingleFixesOnANeighbouringStreet) {
  sim::DriveParams params;
  params.minutes = 10.0;
  params.glitches = 4;
  params.seed = 3;
  const sim::City city = sim::buildCity({});
  const sim::Drive drive = sim::simulateDrive(city, params);
  ASSERT_EQ(drive.glitches.size(), 4u);
  EXPECT_TRUE(std::is_sorted(drive.glitches.begin(), drive.glitches.end()));
  for (size_t g : drive.glitches) {
    const RoadEventPoint& p = drive.points.at(g);
    EXPECT_EQ(p.mtype, PointType::GPS_FIX);
    const double offset = sim::distance(city.frame.toLocal({p.lat, p.lng}), drive.truePositions[g]);
    // A glitch is 85 to 415 m from the truth yet within 15 m of a road, so it lands on another
    // street rather than inside a block.
    EXPECT_GT(offset, 85.0) << "glitch " << g;
    EXPECT_LT(offset, 415.0) << "glitch " << g;
    EXPECT_LT(distanceToRoads(city, p), 15.0) << "glitch " << g;
    // Its neighbours are where the car was.
    for (size_t n : {g - 1, g + 1}) {
      const Vec2 shown = city.frame.toLocal({drive.points[n].lat, drive.points[n].lng});
      EXPECT_LT(sim::distance(shown, drive.truePositions[n]), 20.0);
    }
  }
}

TEST(DriveTest, HardBrakingIsAnEventPointAndEveryKindIsReported) {
  // Long enough for a few hard brakes.
  sim::DriveParams params;
  params.minutes = 40.0;
  params.seed = 8;
  const sim::Drive drive = sim::simulateDrive(sim::buildCity({}), params);
  std::set<int64_t> hardBrakeTimes;
  std::set<sim::DrivingEventKind> kinds;
  for (const sim::DrivingEvent& e : drive.events) {
    kinds.insert(e.kind);
    EXPECT_GT(e.magnitude, 0.0);
    // Only hard brakes of 0.4 or more must match the event points, so weaker ones appear in events
    // alone.
    if (e.kind == sim::DrivingEventKind::HARD_BRAKE && e.magnitude >= 0.4)
      hardBrakeTimes.insert(e.time);
  }
  // Three distinct kinds of event occur over the 40 minutes.
  EXPECT_EQ(kinds.size(), 3u);
  std::set<int64_t> eventPointTimes;
  for (const RoadEventPoint& p : drive.points) {
    if (p.mtype == PointType::EVENT) eventPointTimes.insert(p.time);
  }
  EXPECT_FALSE(eventPointTimes.empty());
  EXPECT_EQ(eventPointTimes, hardBrakeTimes);
}

TEST(DriveTest, RefusesImpossibleTrips) {
  const sim::City city = sim::buildCity({});
  // Zero, negative, far too long and NaN durations are all refused.
  for (double minutes : {0.0, -1.0, 2000.0, std::nan("")}) {
    sim::DriveParams params;
    params.minutes = minutes;
    EXPECT_THROW(sim::simulateDrive(city, params), std::invalid_argument) << minutes;
  }
  sim::DriveParams params;
  // A negative glitch count is refused as well.
  params.glitches = -1;
  EXPECT_THROW(sim::simulateDrive(city, params), std::invalid_argument);
}

}  // namespace

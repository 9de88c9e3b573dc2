#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/ApplicationLoop.hpp"
#include "sim/DirectionsService.hpp"
#include "sim/Scenario.hpp"

namespace {

bool contains(const std::vector<int64_t>& list, int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The embedded default scenario (seed 4, 10 minutes, 3 glitches) through the
// whole loop: the glitch that the selection takes as an important point
// makes its legs detour, and refinement must drop it.
TEST(ApplicationLoopTest, RefinementRemovesTheGlitchesAmongTheImportantPoints) {
  const sim::Scenario scenario = sim::makeScenario(sim::defaultScenarioParams());
  sim::DirectionsService service(scenario.city);
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, scenario.drive.points, service);

  EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front();
  std::vector<int64_t> importantGlitches;
  for (size_t g : scenario.drive.glitches) {
    if (contains(outcome.importantIndices, static_cast<int64_t>(g)))
      importantGlitches.push_back(static_cast<int64_t>(g));
  }
  ASSERT_FALSE(importantGlitches.empty())
      << "the scenario no longer puts a glitch among the important points";
  for (int64_t g : importantGlitches) {
    EXPECT_TRUE(contains(outcome.removedByDistance, g) || contains(outcome.removedByTurns, g))
        << "glitch " << g;
    EXPECT_FALSE(contains(outcome.finalIndices, g)) << "glitch " << g;
  }
  // Only removals: every final point was an important point, in trip order.
  for (int64_t index : outcome.finalIndices) EXPECT_TRUE(contains(outcome.importantIndices, index));
  EXPECT_TRUE(std::is_sorted(outcome.finalIndices.begin(), outcome.finalIndices.end()));

  const sim::GlitchTally tally = sim::tallyGlitches(scenario.drive.glitches, outcome);
  EXPECT_EQ(tally.glitches, 3);
  EXPECT_EQ(tally.importantGlitches, static_cast<int>(importantGlitches.size()));
  EXPECT_EQ(tally.removedGlitches, tally.importantGlitches);
  // Three rounds of the important points' requests, plus the bypasses.
  EXPECT_EQ(
      outcome.requestCount,
      static_cast<int>(outcome.importantRoute.requests.size() + outcome.bypasses.requests.size() +
                       outcome.refinedRoute.requests.size() + outcome.finalRoute.requests.size()));
}

TEST(ApplicationLoopTest, SuspectedPlacesNameTheImportantPointsAroundEachDetour) {
  // Seed 4 finds detours (see `trippost demo --seed 4`).
  const sim::Scenario scenario = sim::makeScenario({4, 10.0, 3});
  sim::DirectionsService service(scenario.city);
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, scenario.drive.points, service);
  ASSERT_FALSE(outcome.suspectedPlaces.empty());
  for (const sim::SuspectedPlace& place : outcome.suspectedPlaces) {
    const auto at = std::find(outcome.importantIndices.begin(), outcome.importantIndices.end(),
                              place.middleIndex);
    ASSERT_NE(at, outcome.importantIndices.end());
    ASSERT_NE(at, outcome.importantIndices.begin());
    ASSERT_NE(at + 1, outcome.importantIndices.end());
    EXPECT_EQ(place.previousIndex, *(at - 1));
    EXPECT_EQ(place.nextIndex, *(at + 1));
    EXPECT_GT(place.bypassDistance, 0);
  }
}

// Two requests carrying five points, the second glitch among them; a sixth
// final point beyond the requests is not in the route.
TEST(RouteTallyTest, CountsCoverageGlitchesLeftAndLengthError) {
  const auto request = [](std::initializer_list<double> lats) {
    std::vector<razazozovu::LatLng> points;
    for (double lat : lats) points.push_back({lat, 10.0, 0.0});
    return points;
  };
  const auto legs = [](std::initializer_list<int64_t> metres) {
    std::vector<sim::DirectionsLeg> result;
    for (int64_t m : metres) result.push_back({m, 0.0, {}});
    return result;
  };
  sim::Drive drive;
  drive.drivenMetres = 1000.0;
  drive.glitches = {3, 7, 40};
  sim::LoopOutcome outcome;
  outcome.importantIndices = {0, 3, 7, 9, 12};
  outcome.importantRoute.requests = {request({1, 2, 3}), request({3, 4, 5})};
  outcome.finalIndices = {0, 7, 9, 12, 20, 40};
  outcome.finalRoute.requests = outcome.importantRoute.requests;
  outcome.finalRoute.legs = legs({300, 200, -1, 400});  // no road on one leg: 0 m

  sim::RouteTally tally = sim::tallyRoute(drive, outcome);
  EXPECT_EQ(tally.trips, 1);
  EXPECT_EQ(tally.uncoveredTrips, 1);  // 6 final points, 5 carried
  EXPECT_EQ(tally.glitchesLeft, 1);    // 7 is carried, 40 is not
  EXPECT_DOUBLE_EQ(tally.meanLengthError(), 0.1);

  outcome.finalIndices.resize(5);
  outcome.finalRoute.legs = legs({300, 200, 300, 400});
  const sim::RouteTally covered = sim::tallyRoute(drive, outcome);
  EXPECT_EQ(covered.uncoveredTrips, 0);
  EXPECT_DOUBLE_EQ(covered.worstLengthError, 0.2);
  tally += covered;
  EXPECT_EQ(tally.trips, 2);
  EXPECT_DOUBLE_EQ(tally.meanLengthError(), 0.15);
  EXPECT_DOUBLE_EQ(tally.worstLengthError, 0.2);
}

}  // namespace

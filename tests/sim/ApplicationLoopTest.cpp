/*
 * Runs the important-point selection and its route refinement end to end on simulated trips, and
 * checks the trip figures worked out from a hand-built outcome. The first two tests build a trip,
 * wrap its roads in a directions service, get the facade and pass all of them to
 * sim::runApplicationLoop. They then check which indices its LoopOutcome keeps, removes or
 * suspects. The third test fills a SimulatedTrip and a LoopOutcome by hand, so that coverage,
 * glitches left and length error can be traced from known numbers through sim::tripFigures and
 * sim::summarize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/ApplicationLoop.hpp"
#include "sim/DirectionsService.hpp"
#include "sim/Evaluation.hpp"
#include "sim/Scenario.hpp"
#include "sim/TripWorld.hpp"

namespace {

// A linear search, so it does not depend on the list being sorted.
bool contains(const std::vector<int64_t>& list, int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The embedded default scenario (seed 4, 10 minutes, 3 glitches) through the
// whole loop: the glitch that the selection takes as an important point
// makes its legs detour, and refinement must drop it.
TEST(ApplicationLoopTest, RefinementRemovesTheGlitchesAmongTheImportantPoints) {
  const sim::ScenarioParams params = sim::defaultScenarioParams();
  sim::TripSettings settings;
  settings.minutes = params.minutes;
  settings.gridGlitches = params.glitches;
  const sim::TripWorld grid;
  const sim::SimulatedTrip trip = grid.makeTrip(settings, params.seed);
  const std::unique_ptr<sim::RoadDirections> service = grid.directions(trip);
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, trip.drive.points, *service);

  // gtest only evaluates the streamed message when the expectation fails, so front() is only read
  // when errors is not empty.
  EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front();
  std::vector<int64_t> importantGlitches;
  // Only glitches that became important points are expected to be removed, because refinement
  // works on the important points alone.
  for (size_t g : trip.drive.glitches) {
    if (contains(outcome.importantIndices, static_cast<int64_t>(g)))
      importantGlitches.push_back(static_cast<int64_t>(g));
  }
  // Without at least one such glitch the removal checks below would pass without testing anything,
  // so the test stops here instead.
  ASSERT_FALSE(importantGlitches.empty())
      << "the scenario no longer puts a glitch among the important points";
  for (int64_t g : importantGlitches) {
    // Each important glitch must be named by one of the two refinement passes, by distance or by
    // turns.
    EXPECT_TRUE(contains(outcome.removedByDistance, g) || contains(outcome.removedByTurns, g))
        << "glitch " << g;
    EXPECT_FALSE(contains(outcome.finalIndices, g)) << "glitch " << g;
  }
  // Only removals: every final point was an important point, in trip order.
  for (int64_t index : outcome.finalIndices) EXPECT_TRUE(contains(outcome.importantIndices, index));
  // With the line above, this shows the final list is a sorted subset of the important points.
  EXPECT_TRUE(std::is_sorted(outcome.finalIndices.begin(), outcome.finalIndices.end()));

  // The fault figures come from the trip's ground truth, so they can be checked against the
  // glitches collected above.
  const sim::FaultFigures glitches = sim::tripFigures(trip, outcome).faults;
  EXPECT_EQ(glitches.points, 3);
  EXPECT_EQ(glitches.important, static_cast<int>(importantGlitches.size()));
  EXPECT_EQ(glitches.removed, glitches.important);
  // Three rounds of the important points' requests, plus the bypasses.
  EXPECT_EQ(
      outcome.requestCount,
      static_cast<int>(outcome.importantRoute.requests.size() + outcome.bypasses.requests.size() +
                       outcome.refinedRoute.requests.size() + outcome.finalRoute.requests.size()));
}

// A suspected place must centre on an inner important point, and its previous and next indices
// must be that point's direct neighbours in the important list.
TEST(ApplicationLoopTest, SuspectedPlacesNameTheImportantPointsAroundEachDetour) {
  // Seed 4 finds detours (see `trippost demo --seed 4`).
  const sim::Scenario scenario = sim::makeScenario({4, 10.0, 3});
  // Here the service is built directly from the scenario's city instead of through a TripWorld.
  sim::DirectionsService service(scenario.city);
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, scenario.drive.points, service);
  ASSERT_FALSE(outcome.suspectedPlaces.empty());
  for (const sim::SuspectedPlace& place : outcome.suspectedPlaces) {
    const auto at = std::find(outcome.importantIndices.begin(), outcome.importantIndices.end(),
                              place.middleIndex);
    ASSERT_NE(at, outcome.importantIndices.end());
    // These two checks come before *(at - 1) and *(at + 1) are read, so those reads stay inside
    // the list.
    ASSERT_NE(at, outcome.importantIndices.begin());
    ASSERT_NE(at + 1, outcome.importantIndices.end());
    EXPECT_EQ(place.previousIndex, *(at - 1));
    EXPECT_EQ(place.nextIndex, *(at + 1));
    EXPECT_GT(place.bypassDistance, 0);
  }
}

// Two requests carrying five points, the second glitch among them; a sixth
// final point beyond the requests is not in the route.
TEST(TripFiguresTest, CountCoverageGlitchesLeftAndLengthError) {
  // Builds one request's points at longitude 10, with only the latitude changing.
  const auto request = [](std::initializer_list<double> lats) {
    std::vector<razazozovu::LatLng> points;
    for (double lat : lats) points.push_back({lat, 10.0, 0.0});
    return points;
  };
  // Each leg carries only its distance in metres, with a turn score of 0 and an empty path.
  const auto legs = [](std::initializer_list<int64_t> metres) {
    std::vector<sim::DirectionsLeg> result;
    for (int64_t m : metres) result.push_back({m, 0.0, {}});
    return result;
  };
  sim::SimulatedTrip trip;
  trip.drive.drivenMetres = 1000.0;
  // Glitch 3 is important but not final, 7 is final and carried by the requests, and 40 is final
  // but beyond them.
  trip.drive.glitches = {3, 7, 40};
  // Each glitch is also entered as a one-point SPIKE fault, so the figures find it in trip.faults.
  for (size_t g : trip.drive.glitches) trip.faults.push_back({sim::FaultKind::SPIKE, {g}});
  sim::LoopOutcome outcome;
  outcome.importantIndices = {0, 3, 7, 9, 12};
  // Two three-point requests share their joining point 3, so together they carry 3 + 3 - 1 = 5
  // points.
  outcome.importantRoute.requests = {request({1, 2, 3}), request({3, 4, 5})};
  outcome.finalIndices = {0, 7, 9, 12, 20, 40};
  outcome.finalRoute.requests = outcome.importantRoute.requests;
  outcome.finalRoute.legs = legs({300, 200, -1, 400});  // no road on one leg: 0 m

  const sim::TripFigures uncovered = sim::tripFigures(trip, outcome);
  EXPECT_TRUE(uncovered.uncovered);     // 6 final points, 5 carried
  EXPECT_EQ(uncovered.faults.left, 1);  // 7 is carried, 40 is not
  // The legs sum to 300 + 200 + 0 + 400 = 900 m against 1000 m driven, which gives |900 - 1000| /
  // 1000 = 0.1.
  EXPECT_DOUBLE_EQ(uncovered.lengthError(), 0.1);

  // Dropping index 40 leaves five final points, and the two requests carry all of them.
  outcome.finalIndices.resize(5);
  outcome.finalRoute.legs = legs({300, 200, 300, 400});
  const sim::TripFigures covered = sim::tripFigures(trip, outcome);
  EXPECT_FALSE(covered.uncovered);
  // The legs now sum to 1200 m against 1000 m, which gives 0.2.
  EXPECT_DOUBLE_EQ(covered.lengthError(), 0.2);
  const sim::EvalSummary summary = sim::summarize({uncovered, covered});
  EXPECT_EQ(summary.trips, 2);
  EXPECT_EQ(summary.uncoveredTrips, 1);
  // The mean is taken per trip: (0.1 + 0.2) / 2 = 0.15. The worst is the larger of the two, 0.2.
  EXPECT_DOUBLE_EQ(summary.meanLengthError(), 0.15);
  EXPECT_DOUBLE_EQ(summary.worstLengthError, 0.2);
}

}  // namespace

// Every trip covered: the important points never outgrow the requests that
// carry them, and a caller that answers every leg of every request gets no
// count error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "TripPoints.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/SpanningPointTerms.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;
using Indices = std::vector<int64_t>;
using Requests = std::vector<std::vector<LatLng>>;

const std::string kCountMismatch =
    "legs distances count and approximate distances size are different";
const std::string kTurnMismatch = "leg distance or turn count doesn't match important points count";

// A drive up a staircase of streets: segment GPS fixes a second apart, 10 m
// each, then a turn (east, north, east, ...) recorded as a CORNERING point a
// metre past the corner; corners turns in all.
std::vector<RoadEventPoint> staircase(size_t corners, size_t segment) {
  constexpr double kMetresPerDegree = 111195.0;
  const double lngMetres = kMetresPerDegree * std::cos(45.0 * M_PI / 180.0);
  std::vector<RoadEventPoint> trip;
  double east = 0.0;
  double north = 0.0;
  int64_t time = 0;
  const auto record = [&](PointType type) {
    trip.push_back({45.0 + north / kMetresPerDegree, 10.0 + east / lngMetres, time, 10.0, type});
    time += 1000;
  };
  for (size_t turn = 0; turn <= corners; ++turn) {
    const bool eastward = turn % 2 == 0;
    for (size_t k = 0; k < segment; ++k) {
      record(PointType::GPS_FIX);
      (eastward ? east : north) += 10.0;
    }
    if (turn == corners) break;
    (eastward ? north : east) += 1.0;
    record(PointType::CORNERING);
  }
  return trip;
}

// The points the chained requests carry, the shared point of two once.
std::vector<LatLng> carried(const Requests& requests) {
  std::vector<LatLng> points;
  for (const std::vector<LatLng>& request : requests) {
    for (size_t k = points.empty() ? 0 : 1; k < request.size(); ++k) points.push_back(request[k]);
  }
  return points;
}

size_t legCount(const Requests& requests) {
  const size_t points = carried(requests).size();
  return points > 0 ? points - 1 : 0;
}

// Road distances a directions service would answer for the legs of the
// current important points: their approximations along the trip, three times
// longer on the detour legs.
Indices importantLegs(const ListImportantPoints& facade, const std::vector<size_t>& detours) {
  Indices distances = DistanceCalculatorAdaptive().calcDistances(
      facade.getState().points, facade.getState().importantPoints, true);
  for (size_t leg : detours) distances.at(leg) *= 3;
  return distances;
}

// Bypass legs half their approximation (the middle points go), joining legs 0.
Indices shortBypasses(ListImportantPoints& facade, size_t legs) {
  Indices distances = facade.getApproximateSuspectedDistances();
  distances.resize(legs);
  for (int64_t& distance : distances) distance = distance < 0 ? 0 : distance / 2;
  return distances;
}

bool followsCornering(const std::vector<RoadEventPoint>& trip, int64_t index) {
  for (int64_t back = 1; back <= 2 && back <= index; ++back) {
    if (trip[static_cast<size_t>(index - back)].mtype == PointType::CORNERING) return true;
  }
  return false;
}

void expectEveryPointCarriedToTheEnd(ListImportantPoints& facade,
                                     const std::vector<RoadEventPoint>& trip) {
  const Indices indices = facade.getImportantPointIndices();
  const Requests requests = facade.getImportantPoints();
  EXPECT_LE(indices.size(), 64u);
  EXPECT_EQ(carried(requests).size(), indices.size());
  size_t lastValid = trip.size() - 1;
  while (!spanning::isValidPoint(trip[lastValid])) --lastValid;
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().back().lat, trip[lastValid].lat);
  EXPECT_EQ(requests.back().back().lng, trip[lastValid].lng);
}

class TripCoverage : public SettingsTest {};

// Drives with more cornering points than the requests have room for used to
// keep them all (917 important points on one simulated drive), and the
// detection refused the leg distances of the 64 points its requests carried.
TEST_F(TripCoverage, LongDrivesKeepCorneringPointsFromEveryThirdAndTheWholeLoopSucceeds) {
  for (size_t corners : {50, 100, 400}) {
    SCOPED_TRACE(std::to_string(corners) + " cornering points");
    const std::vector<RoadEventPoint> trip = staircase(corners, 25);
    ListImportantPoints facade;
    facade.setRoadEventPoints(trip);
    expectEveryPointCarriedToTheEnd(facade, trip);

    const Indices indices = facade.getImportantPointIndices();
    size_t perThird[3] = {0, 0, 0};
    size_t kept = 0;
    for (int64_t index : indices) {
      if (!followsCornering(trip, index)) continue;
      ++kept;
      ++perThird[static_cast<size_t>(index) * 3 / trip.size()];
    }
    EXPECT_GT(kept, 0u);
    for (size_t third = 0; third < 3; ++third) EXPECT_GE(perThird[third] * 4, kept) << third;

    const Requests bypasses = facade.getPointsOfSuspectedDistances(importantLegs(facade, {5, 30}));
    EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
    ASSERT_FALSE(bypasses.empty());
    EXPECT_FALSE(facade.refineRoadEventPoints(shortBypasses(facade, legCount(bypasses))).empty());
    EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
    const size_t legs = legCount(facade.getImportantPoints());
    facade.refinePointsWithTurnFilter(importantLegs(facade, {}), std::vector<double>(legs, 0.5));
    EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
  }
}

// Trips of 65 to 70 points used to keep all their points, the 65th and later
// in no request.
TEST_F(TripCoverage, TripsAroundTheBoundAreCarriedWhole) {
  for (size_t count = 62; count <= 75; ++count) {
    SCOPED_TRACE(std::to_string(count) + " points");
    const std::vector<RoadEventPoint> trip = trip_points::eastward(count);
    ListImportantPoints facade;
    facade.setRoadEventPoints(trip);
    expectEveryPointCarriedToTheEnd(facade, trip);
    EXPECT_EQ(facade.getImportantPointIndices().size(), count <= 64 ? count : 63u);
    facade.getPointsOfSuspectedDistances(importantLegs(facade, {3}));
    EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
  }
}

// Every other leg a detour: 61 suspected places, 122 pair points, of which
// the bypass requests carry 64 (32 pairs).
TEST_F(TripCoverage, BypassesBeyondTheRequestsAreLeftAsTheyAre) {
  const std::vector<RoadEventPoint> trip = trip_points::eastward(200);
  ListImportantPoints facade;
  facade.setRoadEventPoints(trip);
  const Indices before = facade.getImportantPointIndices();
  ASSERT_EQ(before.size(), 63u);
  std::vector<size_t> detours;
  for (size_t leg = 1; leg < 62; leg += 2) detours.push_back(leg);
  const Requests bypasses = facade.getPointsOfSuspectedDistances(importantLegs(facade, detours));
  ASSERT_FALSE(facade.hasError()) << facade.getErrorMessage();
  ASSERT_EQ(facade.getFilter().getIndexSets().size(), 61u);
  ASSERT_EQ(legCount(bypasses), 63u);

  // A wrong count still fails.
  EXPECT_TRUE(facade.refineRoadEventPoints(shortBypasses(facade, 62)).empty());
  EXPECT_EQ(facade.getErrorMessage(), kCountMismatch);

  // The carried sets (middle points 1 to 32) drop their middle point; the
  // others are not decided.
  const Indices removed = facade.refineRoadEventPoints(shortBypasses(facade, 63));
  EXPECT_FALSE(facade.hasError());
  EXPECT_EQ(removed, Indices(before.begin() + 1, before.begin() + 33));
  Indices rest = {before.front()};
  rest.insert(rest.end(), before.begin() + 33, before.end());
  EXPECT_EQ(facade.getImportantPointIndices(), rest);
}

// The maximum request count lowered after the facade was made: its requests
// carry fewer points than it chose (the selection keeps the count it was made
// with), and their legs alone are answered.
TEST_F(TripCoverage, LegsOfFewerRequestsThanPointsAreAccepted) {
  const std::vector<RoadEventPoint> trip = trip_points::eastward(200);
  ListImportantPoints facade;
  facade.setRoadEventPoints(trip);
  const Indices before = facade.getImportantPointIndices();
  TripDirectionSettings::setMaxRequestCount(2);
  const size_t legs = legCount(facade.getImportantPoints());
  ASSERT_EQ(legs, 18u);

  Indices distances = importantLegs(facade, {4});
  distances.resize(legs);
  EXPECT_EQ(facade.getPointsOfSuspectedDistances(distances).size(), 1u);
  EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
  distances.pop_back();
  facade.getPointsOfSuspectedDistances(distances);
  EXPECT_EQ(facade.getErrorMessage(), kCountMismatch);

  // Turns 0, 3, 0 around leg 1 name important points 2 and 1; the legs
  // beyond the requests are left.
  std::vector<double> turns(legs, 0.0);
  turns[1] = 3.0;
  EXPECT_EQ(facade.refinePointsWithTurnFilter({}, turns), (Indices{before[2], before[1]}));
  EXPECT_FALSE(facade.hasError());
  turns.pop_back();
  EXPECT_TRUE(facade.refinePointsWithTurnFilter({}, turns).empty());
  EXPECT_EQ(facade.getErrorMessage(), kTurnMismatch);
  // One score per leg of all the points is still accepted.
  EXPECT_TRUE(facade.refinePointsWithTurnFilter({}, std::vector<double>(60, 0.0)).empty());
  EXPECT_FALSE(facade.hasError());
}

}  // namespace

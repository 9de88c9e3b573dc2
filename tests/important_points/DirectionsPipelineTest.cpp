// The whole road of one trip through the facade: important points, their
// requests, the leg distances a directions service returns, the bypass
// requests, their distances, the refined indices and the requests after.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "geo/DistanceCalculatorAdaptive.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using Indices = std::vector<int64_t>;

// The town, in metres: a main road running east, and north of it a parallel
// road that meets the main road only at a bridge east of the trip.
//
//   parallel road   ..........................p5'......................
//                                                                     | bridge
//   main road       p0--p1--p2--p3--p4--(p5)--p6--p7--p8--p9--p10--p11-+
//
// The car drove along the main road; the position recorded at p5 is
// displaced 0.002 degree (222 m) north, onto the parallel road.
constexpr int64_t kSpacing = 786;  // 0.01 degree of longitude at latitude 45
constexpr int64_t kOffset = 222;   // 0.002 degree of latitude
constexpr int64_t kBridge = 11 * kSpacing + 500;
constexpr size_t kPointCount = 12;
constexpr size_t kDisplaced = 5;

struct Place {
  int64_t x;        // metres east of p0
  bool onParallel;  // on the parallel road
};

Place placeOf(size_t k) { return {static_cast<int64_t>(k) * kSpacing, k == kDisplaced}; }

// The shortest way along the roads between two places, metres.
int64_t road(const Place& a, const Place& b) {
  if (a.onParallel == b.onParallel) return std::llabs(a.x - b.x);
  return std::llabs(a.x - kBridge) + kOffset + std::llabs(kBridge - b.x);
}

std::vector<RoadEventPoint> recordedTrip() {
  std::vector<RoadEventPoint> trip;
  for (size_t k = 0; k < kPointCount; ++k) {
    const double lat = k == kDisplaced ? 45.002 : 45.0;
    // 15 m/s, a minute apart.
    trip.push_back({lat, 10.0 + 0.01 * static_cast<double>(k), static_cast<int64_t>(k) * 60000,
                    15.0, PointType::GPS_FIX});
  }
  return trip;
}

// Which trip point a request point is (positions are unique in this trip).
size_t pointAt(const LatLng& p, const std::vector<RoadEventPoint>& trip) {
  for (size_t k = 0; k < trip.size(); ++k) {
    if (trip[k].lat == p.lat && trip[k].lng == p.lng) return k;
  }
  ADD_FAILURE() << "request point not in the trip";
  return 0;
}

// What the directions service answers: the road distance of every leg of
// every request, in order.
Indices legDistances(const std::vector<std::vector<LatLng>>& requests,
                     const std::vector<RoadEventPoint>& trip) {
  Indices distances;
  for (const auto& request : requests) {
    for (size_t k = 0; k + 1 < request.size(); ++k) {
      distances.push_back(
          road(placeOf(pointAt(request[k], trip)), placeOf(pointAt(request[k + 1], trip))));
    }
  }
  return distances;
}

std::vector<std::vector<size_t>> pointsOf(const std::vector<std::vector<LatLng>>& requests,
                                          const std::vector<RoadEventPoint>& trip) {
  std::vector<std::vector<size_t>> points;
  for (const auto& request : requests) {
    auto& ids = points.emplace_back();
    for (const LatLng& p : request) ids.push_back(pointAt(p, trip));
  }
  return points;
}

using Requests = std::vector<std::vector<size_t>>;

TEST(DirectionsPipeline, DisplacedPointIsFoundAndDropped) {
  const std::vector<RoadEventPoint> trip = recordedTrip();
  const auto facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints(trip);

  // Twelve points, all important: two chained requests.
  EXPECT_EQ(facade->getImportantPointIndices(), (Indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  const auto requests = facade->getImportantPoints();
  EXPECT_EQ(pointsOf(requests, trip), (Requests{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 10, 11}}));

  // Reaching p5' and coming back means the trip to the bridge: legs 4 and 5
  // are several times their approximations along the recorded points.
  const Indices legs = legDistances(requests, trip);
  ASSERT_EQ(legs.size(), 11u);
  EXPECT_EQ(legs[3], kSpacing);
  EXPECT_EQ(legs[4], 13 * kSpacing + 1222);
  EXPECT_EQ(legs[5], 11 * kSpacing + 1222);
  DistanceCalculatorAdaptive calculator;
  EXPECT_GT(static_cast<double>(legs[4]),
            4.0 * static_cast<double>(calculator.calcDistance(trip[4], trip[5])));

  // The run of longer legs begins at p4 and ends at p6: bypasses p3-p5' and
  // p5'-p7, as one request through p3, p5', p5', p7.
  const auto bypassRequests = facade->getPointsOfSuspectedDistances(legs);
  EXPECT_FALSE(facade->hasError());
  EXPECT_EQ(pointsOf(bypassRequests, trip), (Requests{{3, 5, 5, 7}}));

  const Indices bypassLegs = legDistances(bypassRequests, trip);
  // p3-p5' saves nothing over p3-p4-p5' (14 spacings + 1222 m either way);
  // p5'-p7 (10 spacings + 1222 m) saves a little over p5'-p6-p7.
  EXPECT_EQ(bypassLegs, (Indices{14 * kSpacing + 1222, 0, 10 * kSpacing + 1222}));

  // The first set (middle p4, the longer leg after it) drops its far end,
  // p5', and spares p4. The second (middle p6, the longer leg before it)
  // drops p6 and spares p5', which is gone already.
  EXPECT_EQ(facade->refineRoadEventPoints(bypassLegs), (Indices{5, 6}));
  EXPECT_FALSE(facade->hasError());
  EXPECT_EQ(facade->getImportantPointIndices(), (Indices{0, 1, 2, 3, 4, 7, 8, 9, 10, 11}));

  // The shorter route needs one request, and nothing in it is a detour now.
  const auto refined = facade->getImportantPoints();
  EXPECT_EQ(pointsOf(refined, trip), (Requests{{0, 1, 2, 3, 4, 7, 8, 9, 10, 11}}));
  const Indices refinedLegs = legDistances(refined, trip);
  EXPECT_EQ(refinedLegs[4], 3 * kSpacing);
  EXPECT_TRUE(facade->getPointsOfSuspectedDistances(refinedLegs).empty());
  EXPECT_FALSE(facade->hasError());
}

}  // namespace

// Every facade measures with one shared DistanceCalculatorAdaptive, so apps
// that post-process trips in parallel measure on several threads at once.
// These tests run such calls together and check what each thread gets and
// what the shared record holds; under the asan preset they also prove that
// no access is unsafe.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "geo/DistanceCalculatorAdaptive.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr int kThreads = 4;
constexpr int kCallsPerThread = 300;

// A line along the equator, 0.01 degree (1112 m) per leg, at 20 m/s: a leg
// driven in 10 s is measured by its straight line (flag 0), one driven in
// 1000 s by its speed (flag 1). Trip t has t + 3 legs, the fast ones where
// (leg + t) is odd, so every trip has its own flags.
struct Route {
  std::vector<RoadEventPoint> points;
  std::vector<IndexPoint> legs;
  std::vector<int64_t> distances;  // measured alone
  std::vector<int16_t> kinds;      // the record after measuring alone
};

Route makeRoute(int t) {
  Route route;
  int64_t time = 0;
  const int legCount = t + 3;
  for (int k = 0; k <= legCount; ++k) {
    route.points.push_back({0.0, 0.01 * (k + 1), time, 20.0, PointType::GPS_FIX});
    time += (k + t) % 2 == 1 ? 1000000 : 10000;
  }
  for (uint32_t k = 0; k < route.points.size(); ++k) route.legs.emplace_back(route.points[k], k);
  DistanceCalculatorAdaptive alone;
  route.distances = alone.calcDistances(route.points, route.legs, true);
  route.kinds = alone.getSegmentKinds();
  return route;
}

bool isOneWholeRecord(const std::vector<int16_t>& record, const std::vector<Route>& routes) {
  return std::any_of(routes.begin(), routes.end(),
                     [&record](const Route& route) { return route.kinds == record; });
}

TEST(SharedAdaptiveCalculator, ParallelCallsGetTheirOwnDistancesAndTheRecordIsOneWholeCall) {
  std::vector<Route> routes;
  for (int t = 0; t < kThreads; ++t) routes.push_back(makeRoute(t));
  // The routes' flags differ, so a record mixing two calls is told apart.
  ASSERT_EQ(routes[1].kinds, (std::vector<int16_t>{1, 0, 1, 0}));

  DistanceCalculatorAdaptive shared;
  shared.calcDistances(routes[0].points, routes[0].legs, true);
  std::atomic<int> wrongDistances{0};
  std::atomic<int> mixedRecords{0};
  std::atomic<bool> measuring{true};

  std::thread reader([&] {
    while (measuring.load()) {
      if (!isOneWholeRecord(shared.getSegmentKinds(), routes)) ++mixedRecords;
    }
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      const Route& route = routes[t];
      for (int call = 0; call < kCallsPerThread; ++call) {
        if (shared.calcDistances(route.points, route.legs, true) != route.distances) {
          ++wrongDistances;
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  measuring = false;
  reader.join();

  EXPECT_EQ(wrongDistances.load(), 0);
  EXPECT_EQ(mixedRecords.load(), 0);
  EXPECT_TRUE(isOneWholeRecord(shared.getSegmentKinds(), routes));
}

TEST(SharedAdaptiveCalculator, NoFlagOfASingleMeasurementIsLostAcrossThreads) {
  const Route route = makeRoute(1);  // leg 0 is fast: flag 1
  DistanceCalculatorAdaptive shared;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      for (int call = 0; call < kCallsPerThread; ++call) {
        shared.calcDistance(route.points[0], route.points[1], 1.5);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  EXPECT_EQ(shared.getSegmentKinds(),
            std::vector<int16_t>(kThreads * kCallsPerThread, DistanceCalculatorNew::BY_SPEED));
}

}  // namespace

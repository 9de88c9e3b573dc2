// The directions pipeline through its public facade: storing a trip (which
// chooses the important points) and the whole loop with a directions service.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "Floor.hpp"
#include "FloorComparison.hpp"
#include "RecordedDirections.hpp"
#include "Summary.hpp"
#include "Timing.hpp"
#include "Trips.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;

// setRoadEventPoints on a fresh facade, as each trip of the application gets
// one: the facade's copy of the trip plus the greedy selection.
void setRoadEventPoints(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  bench::timeAgainstFloor(
      state, "setRoadEventPoints", trip, [] { return ListImportantPointsInterface::get(); },
      [&](const std::shared_ptr<ListImportantPointsInterface>& facade) {
        facade->setRoadEventPoints(trip);
        return 0;
      });
  // Linear cost: the time per point of a 1M-point trip over that of 100k.
  const auto at100k = bench::figure("setRoadEventPoints/100000 ns per point");
  const auto at1M = bench::figure("setRoadEventPoints/1000000 ns per point");
  if (state.range(0) == 1000000 && at100k && at1M) {
    state.counters["x_100k_per_pt"] = *at1M / *at100k;
    bench::recordFigure("setRoadEventPoints per point, 1M over 100k", *at1M / *at100k, "x");
  }
}
BENCHMARK(setRoadEventPoints)
    ->Name("SetRoadEventPoints")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The application's whole loop on a scenario trip: store the trip, route the
// important points, detect detours, route the bypasses, refine, route the
// remaining points and filter them by turns. Only the library's calls are
// timed; the simulated directions service answers from its record after the
// first round.
void directionsLoop(benchmark::State& state) {
  const sim::Scenario& scenario = bench::scenarioOfMinutes(static_cast<int>(state.range(0)));
  const std::vector<RoadEventPoint>& trip = scenario.drive.points;
  bench::RecordedDirections directions(scenario.city);
  double libraryNs = 0.0;
  double floorNs = 0.0;
  size_t requestCount = 0;
  size_t droppedCount = 0;
  size_t heapBytes = 0;
  for (auto _ : state) {
    const auto facade = ListImportantPointsInterface::get();
    double iterationNs = 0.0;
    bench::AllocationCounter counter;
    // Runs a stretch of the loop that belongs to the service: untimed, and
    // its allocations kept off the library's count by a counter of its own.
    const auto service = [&](const std::vector<std::vector<LatLng>>& requests) {
      bench::AllocationCounter serviceCounter;
      requestCount += requests.size();
      return directions.route(requests);
    };

    bench::Stopwatch stopwatch;
    facade->setRoadEventPoints(trip);
    const auto importantRequests = facade->getImportantPoints();
    iterationNs += stopwatch.lapNanoseconds();
    const bench::RoutedLegs legs = service(importantRequests);

    stopwatch.lapNanoseconds();
    const auto bypassRequests = facade->getPointsOfSuspectedDistances(legs.distances);
    iterationNs += stopwatch.lapNanoseconds();
    if (!bypassRequests.empty()) {
      const bench::RoutedLegs bypasses = service(bypassRequests);
      stopwatch.lapNanoseconds();
      droppedCount += facade->refineRoadEventPoints(bypasses.distances).size();
      iterationNs += stopwatch.lapNanoseconds();
    }

    stopwatch.lapNanoseconds();
    const auto refinedRequests = facade->getImportantPoints();
    iterationNs += stopwatch.lapNanoseconds();
    const bench::RoutedLegs refinedLegs = service(refinedRequests);
    stopwatch.lapNanoseconds();
    droppedCount +=
        facade->refinePointsWithTurnFilter(refinedLegs.distances, refinedLegs.turnScores).size();
    iterationNs += stopwatch.lapNanoseconds();
    heapBytes = counter.bytes();

    double metres = bench::floorPass(trip);
    benchmark::DoNotOptimize(metres);
    floorNs += stopwatch.lapNanoseconds();
    libraryNs += iterationNs;
    state.SetIterationTime(iterationNs * 1e-9);
  }
  const double iterations = static_cast<double>(state.iterations());
  const double points = static_cast<double>(trip.size());
  const double ratio = libraryNs / floorNs;
  state.counters["points"] = points;
  state.counters["ns/pt"] = libraryNs / iterations / points;
  state.counters["x_floor"] = ratio;
  state.counters["heap_x_trip"] = static_cast<double>(heapBytes) / bench::tripBytes(trip);
  state.counters["requests"] = static_cast<double>(requestCount) / iterations;
  state.counters["dropped"] = static_cast<double>(droppedCount) / iterations;
  const std::string key = "directions loop/" + std::to_string(trip.size());
  bench::recordFigure(key + " x floor", ratio, "x");
  bench::recordFigure(key + " heap x trip", static_cast<double>(heapBytes) / bench::tripBytes(trip),
                      "x");
}
BENCHMARK(directionsLoop)
    ->Name("DirectionsLoop")
    ->ArgName("minutes")
    ->Arg(10)
    ->Arg(60)
    ->Arg(240)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The directions pipeline through its public facade: storing a trip (which
// chooses the important points) and the whole loop with a directions service.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Floor.hpp"
#include "FloorComparison.hpp"
#include "Summary.hpp"
#include "Trips.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "sim/ApplicationLoop.hpp"
#include "sim/DirectionsService.hpp"

namespace {

using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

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
  bench::reportScaling(state, "setRoadEventPoints", 100000, 1000000);
}
BENCHMARK(setRoadEventPoints)
    ->Name("SetRoadEventPoints")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The application's whole loop on a scenario trip (sim::runApplicationLoop):
// store the trip, route the important points, detect detours, route the
// bypasses, refine, route the remaining points, filter them by turns and
// route them again. Only the time inside the facade counts; the loop measures
// it on the wall clock, so the floor pass beside it is measured the same way,
// and the counters take the median round of each, which a round spent partly
// descheduled does not move. The simulated routing takes most of each round,
// hence the fixed number of rounds.
void directionsLoop(benchmark::State& state) {
  const sim::Scenario& scenario = bench::scenarioOfMinutes(static_cast<int>(state.range(0)));
  const std::vector<RoadEventPoint>& trip = scenario.drive.points;
  sim::DirectionsService directions(scenario.city);
  std::vector<double> facadeNs;
  std::vector<double> floorNs;
  int requestCount = 0;
  size_t removedCount = 0;
  for (auto _ : state) {
    const auto facade = ListImportantPointsInterface::get();
    const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, trip, directions);
    const auto floorStart = std::chrono::steady_clock::now();
    double metres = bench::floorPass(trip);
    benchmark::DoNotOptimize(metres);
    floorNs.push_back(
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - floorStart)
            .count());
    facadeNs.push_back(outcome.facadeSeconds * 1e9);
    requestCount += outcome.requestCount;
    removedCount += outcome.removedByDistance.size() + outcome.removedByTurns.size();
    state.SetIterationTime(outcome.facadeSeconds);
  }
  const double iterations = static_cast<double>(state.iterations());
  const double facadeMedianNs = median(facadeNs);
  const double ratio = facadeMedianNs / median(floorNs);
  state.counters["points"] = static_cast<double>(trip.size());
  state.counters["ns/pt"] = facadeMedianNs / static_cast<double>(trip.size());
  state.counters["x_floor"] = ratio;
  state.counters["requests"] = requestCount / iterations;
  state.counters["removed"] = static_cast<double>(removedCount) / iterations;
  bench::recordFigure("directions loop/" + std::to_string(trip.size()) + " x floor", ratio, "x");
}
BENCHMARK(directionsLoop)
    ->Name("DirectionsLoop")
    ->ArgName("minutes")
    ->Arg(10)
    ->Arg(60)
    ->Arg(240)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

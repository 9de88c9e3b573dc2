// The spanning-point selections on recorded trips, against the floor pass.
#include <benchmark/benchmark.h>

#include <string>

#include "FloorComparison.hpp"
#include "Summary.hpp"
#include "Timing.hpp"
#include "Trips.hpp"
#include "spanning/GreedySpanningPointsAlgorithm.hpp"
#include "spanning/HighestPrioritySpanningPointsAlgorithm.hpp"

namespace {

using razazozovu::RoadEventPoint;

// The same pair is used by both selection classes, so their runs compare the same work.
constexpr int32_t POINTS_PER_REQUEST = 10;
constexpr int32_t REQUEST_COUNT = 7;

void greedySelection(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  GreedySpanningPointsAlgorithm greedy(POINTS_PER_REQUEST, REQUEST_COUNT);
  bench::timeAgainstFloor(
      state, "greedy", trip, [] { return 0; }, [&](int) { return greedy.getSpanningPoints(trip); });
  // This does anything only on the 1,000,000-point run. It divides by the 100,000-point figures,
  // which Range recorded earlier in the same process.
  bench::reportScaling(state, "greedy", 100000, 1000000);
}
// RangeMultiplier(10) with Range(1000, 1000000) runs trips of 1,000, 10,000, 100,000 and 1,000,000
// points.
BENCHMARK(greedySelection)
    ->Name("GreedySelection")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The common case: few cornering points, all of which the selection keeps.
void greedySelectionFewCornering(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip =
      bench::fewCorneringTripOfSize(static_cast<size_t>(state.range(0)));
  GreedySpanningPointsAlgorithm greedy(POINTS_PER_REQUEST, REQUEST_COUNT);
  // The prepared value 0 is ignored; nothing needs setting up per round.
  bench::timeAgainstFloor(
      state, "greedy, few cornering", trip, [] { return 0; },
      [&](int) { return greedy.getSpanningPoints(trip); });
}
BENCHMARK(greedySelectionFewCornering)
    ->Name("GreedySelectionFewCornering")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Unlike greedy, the selector is built by prepare, so its construction is neither timed nor
// counted.
void highestPrioritySelection(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  // A fresh object per round: it keeps its last selection, whose capacity a
  // reused object would not have to allocate again.
  bench::timeAgainstFloor(
      state, "highest priority", trip,
      [] { return HighestPrioritySpanningPointsAlgorithm(POINTS_PER_REQUEST, REQUEST_COUNT); },
      [&](HighestPrioritySpanningPointsAlgorithm& highestPriority) {
        // The lambda takes the prepared object by non-const reference, and timeAgainstFloor keeps
        // it as a mutable local.
        return highestPriority.getSpanningPoints(trip);
      });
}
// There is only one size here, so reportScaling has nothing to compare.
BENCHMARK(highestPrioritySelection)
    ->Name("HighestPrioritySelection")
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// This is the floor on its own, for reading floor_ns/pt elsewhere against a clean run.
void floorPass(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  // Started before the loop, it includes the loop's own overhead in the CPU time. Each time the
  // function runs it starts a new stopwatch.
  bench::Stopwatch stopwatch;
  for (auto _ : state) {
    double metres = bench::floorPass(trip);
    benchmark::DoNotOptimize(metres);
  }
  state.counters["ns/pt"] = stopwatch.lapNanoseconds() / static_cast<double>(state.iterations()) /
                            static_cast<double>(trip.size());
}
// There is no UseManualTime here, so Google Benchmark's own timer sets the reported time.
BENCHMARK(floorPass)
    ->Name("FloorPass")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

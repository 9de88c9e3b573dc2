// Times one operation on a trip against the floor pass over the same trip.
//
// Each iteration prepares a subject (untimed, its allocations not counted),
// runs the operation on it (timed: the benchmark's manual time; allocations
// counted) and then runs the floor pass (timed apart). Measuring both side by
// side in every iteration keeps the ratio steady on a busy machine.
//
// Counters: ns/pt (the operation), floor_ns/pt, x_floor (their ratio),
// heap_x_trip (bytes the operation allocated over the trip's bytes). The
// summary gets "<name>/<points> x floor" and "<name>/<points> heap x trip".
// Register such benchmarks with ->UseManualTime().
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "Floor.hpp"
#include "Summary.hpp"
#include "Timing.hpp"
#include "Trips.hpp"

namespace bench {

template <typename Prepare, typename Operation>
void timeAgainstFloor(benchmark::State& state, const std::string& name,
                      const std::vector<razazozovu::RoadEventPoint>& trip, Prepare prepare,
                      Operation operation) {
  double operationNs = 0.0;
  double floorNs = 0.0;
  double heapBytes = 0.0;
  for (auto _ : state) {
    auto subject = prepare();
    AllocationCounter counter;
    Stopwatch stopwatch;
    auto result = operation(subject);
    const double iterationNs = stopwatch.lapNanoseconds();
    const size_t bytes = counter.bytes();
    benchmark::DoNotOptimize(result);
    double metres = floorPass(trip);
    benchmark::DoNotOptimize(metres);
    floorNs += stopwatch.lapNanoseconds();
    // The subject and the result are freed after the iteration, untimed.
    operationNs += iterationNs;
    heapBytes = static_cast<double>(bytes);
    state.SetIterationTime(iterationNs * 1e-9);
  }
  const double iterations = static_cast<double>(state.iterations());
  const double points = static_cast<double>(trip.size());
  const double perPoint = operationNs / iterations / points;
  const double ratio = operationNs / floorNs;
  const double heapRatio = heapBytes / tripBytes(trip);
  state.counters["ns/pt"] = perPoint;
  state.counters["floor_ns/pt"] = floorNs / iterations / points;
  state.counters["x_floor"] = ratio;
  state.counters["heap_x_trip"] = heapRatio;
  const std::string key = name + "/" + std::to_string(trip.size());
  recordFigure(key + " ns per point", perPoint, "ns");
  recordFigure(key + " x floor", ratio, "x");
  recordFigure(key + " heap x trip", heapRatio, "x");
}

// Linear cost, reported on the benchmark of the larger trip once both ran:
// the time per point on a trip of `to` points over that on `from` points, as
// measured and relative to the floor pass measured beside each (the floor is
// linear; dividing by it takes out the machine's speed drifting between the
// two runs).
inline void reportScaling(benchmark::State& state, const std::string& name, size_t from,
                          size_t to) {
  const std::string fromKey = name + "/" + std::to_string(from);
  const std::string toKey = name + "/" + std::to_string(to);
  const auto fromPerPoint = figure(fromKey + " ns per point");
  const auto toPerPoint = figure(toKey + " ns per point");
  const auto fromRatio = figure(fromKey + " x floor");
  const auto toRatio = figure(toKey + " x floor");
  if (static_cast<size_t>(state.range(0)) != to || !fromPerPoint || !toPerPoint) return;
  const std::string label =
      name + " per point, " + std::to_string(to) + " over " + std::to_string(from);
  state.counters["scaling"] = *toPerPoint / *fromPerPoint;
  state.counters["scaling_vs_floor"] = *toRatio / *fromRatio;
  recordFigure(label, *toPerPoint / *fromPerPoint, "x");
  recordFigure(label + ", relative to the floor", *toRatio / *fromRatio, "x");
}

}  // namespace bench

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

}  // namespace bench

// The transportation classifier on a recorded trip, against the floor pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "FloorComparison.hpp"
#include "Trips.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

void classify(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  const auto classifier = razazozovu::TransportationClassifierInterface::get();
  razazozovu::TransportationParams params;
  // As the application would expect: one fix a second over the trip.
  params.expectedGPSPointCount =
      static_cast<int32_t>(std::count_if(trip.begin(), trip.end(), [](const RoadEventPoint& p) {
        return p.mtype == PointType::GPS_FIX;
      }));
  bench::timeAgainstFloor(
      state, "classify", trip, [] { return 0; },
      [&](int) { return classifier->classify(trip, params); });
}
BENCHMARK(classify)->Name("Classify")->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

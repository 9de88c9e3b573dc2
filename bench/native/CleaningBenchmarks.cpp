// Cleaning a trip's GPS fixes (bursts, speed spikes, stop drift), alone and
// inside setRoadEventPoints, against the floor pass.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "FloorComparison.hpp"
#include "Trips.hpp"
#include "important_points/TripCleaner.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

namespace {

using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

// Every cleaning part on for the lifetime of the object, as it was after.
class CleaningOn {
 public:
  CleaningOn()
      : bursts(TripDirectionSettings::isBurstCleaning()),
        speeds(TripDirectionSettings::isSpeedCleaning()),
        stopDrift(TripDirectionSettings::isStopDriftCleaning()) {
    TripDirectionSettings::setBurstCleaning(true);
    TripDirectionSettings::setSpeedCleaning(true);
    TripDirectionSettings::setStopDriftCleaning(true);
  }
  CleaningOn(const CleaningOn&) = delete;
  CleaningOn& operator=(const CleaningOn&) = delete;
  ~CleaningOn() {
    TripDirectionSettings::setBurstCleaning(bursts);
    TripDirectionSettings::setSpeedCleaning(speeds);
    TripDirectionSettings::setStopDriftCleaning(stopDrift);
  }

 private:
  bool bursts;
  bool speeds;
  bool stopDrift;
};

// The cleaning pass alone, every part on, with the default thresholds.
void tripCleaning(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  const CleaningOn cleaning;
  const TripCleaner cleaner(TripCleaner::Parameters::fromSettings());
  bench::timeAgainstFloor(
      state, "cleaning", trip, [] { return 0; }, [&](int) { return cleaner.findDropped(trip); });
  bench::reportScaling(state, "cleaning", 100000, 1000000);
}
BENCHMARK(tripCleaning)
    ->Name("TripCleaning")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// setRoadEventPoints on a fresh facade with every cleaning part on: copy,
// cleaning and greedy selection (SetRoadEventPoints is the same without
// cleaning).
void setRoadEventPointsCleaning(benchmark::State& state) {
  const std::vector<RoadEventPoint>& trip = bench::tripOfSize(static_cast<size_t>(state.range(0)));
  const CleaningOn cleaning;
  bench::timeAgainstFloor(
      state, "setRoadEventPoints cleaning", trip,
      [] { return ListImportantPointsInterface::get(); },
      [&](const std::shared_ptr<ListImportantPointsInterface>& facade) {
        facade->setRoadEventPoints(trip);
        return 0;
      });
  bench::reportScaling(state, "setRoadEventPoints cleaning", 100000, 1000000);
}
BENCHMARK(setRoadEventPointsCleaning)
    ->Name("SetRoadEventPointsCleaning")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

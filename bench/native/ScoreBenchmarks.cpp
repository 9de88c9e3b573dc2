// Trip scoring: reporting driving events and evaluating the trip.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Trips.hpp"
#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace {

constexpr int64_t MINUTE_MS = 60 * 1000;

// A day's driving events, reported as the application does: a new counting
// period opens with the first event of each minute.
void getLevel(benchmark::State& state) {
  const sim::Drive& drive = bench::dayScenario().drive;
  const auto score = razazozovu::TripScoreInterface::get();
  score->reset(drive.points.front().time, drive.points.front().lat, drive.points.front().lng);
  for (auto _ : state) {
    int64_t openMinute = -1;
    for (const sim::DrivingEvent& event : drive.events) {
      const int64_t minute = event.time / MINUTE_MS;
      const int32_t level = ProcForScore::getLevel(minute != openMinute, event.magnitude,
                                                   static_cast<int32_t>(event.kind));
      benchmark::DoNotOptimize(level);
      openMinute = minute;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(drive.events.size()));
  state.counters["events"] = static_cast<double>(drive.events.size());
}
BENCHMARK(getLevel)->Name("ScoreGetLevel")->Unit(benchmark::kMicrosecond);

// Evaluating the whole trip after a day of events: what the application asks
// for whenever it shows the score.
void calcScore(benchmark::State& state) {
  const sim::Drive& drive = bench::dayScenario().drive;
  const razazozovu::RoadEventPoint& first = drive.points.front();
  const razazozovu::RoadEventPoint& last = drive.points.back();
  const auto score = razazozovu::TripScoreInterface::get();
  score->reset(first.time, first.lat, first.lng);
  for (const sim::DrivingEvent& event : drive.events) {
    ProcForScore::getLevel(false, event.magnitude, static_cast<int32_t>(event.kind));
  }
  for (auto _ : state) {
    score->calcScore(last.time, last.time, last.lat, last.lng);
    razazozovu::ScoreRec message = score->getLatestScoreMsg();
    benchmark::DoNotOptimize(message);
  }
}
BENCHMARK(calcScore)->Name("ScoreCalcScore");

}  // namespace

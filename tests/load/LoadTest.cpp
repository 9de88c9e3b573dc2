// The library under load from eight threads, as an app that post-processes
// several trips at once uses it: five threads each drive their own facade
// through the whole directions loop on scenario trips (all facades measure
// with the one shared distance calculator), two classify the same trips with
// one shared classifier, one makes facades, classifiers and score handles and
// drops them. Every answer must equal the one a single thread got for the same
// input beforehand. The run lasts a few seconds; the tsan preset runs it to
// prove that none of this races.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/TripScoreInterface.hpp"
#include "sim/ApplicationLoop.hpp"
#include "sim/DirectionsService.hpp"
#include "sim/Scenario.hpp"

namespace {

using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;
using razazozovu::TransportationClassifierInterface;
using razazozovu::TransportationParams;
using razazozovu::TransportationResult;
using razazozovu::TransportationType;
using razazozovu::TripScoreInterface;

constexpr uint64_t kTripCount = 6;
constexpr int kFacadeThreads = 5;
constexpr int kClassifierThreads = 2;
constexpr auto kRunTime = std::chrono::seconds(3);

std::string join(const std::vector<int64_t>& values) {
  std::ostringstream text;
  for (int64_t v : values) text << ' ' << v;
  return text.str();
}

// Everything the facade said in one loop, in order.
std::string describe(const sim::LoopOutcome& outcome) {
  std::ostringstream said;
  said << "important" << join(outcome.importantIndices) << "\nbypasses "
       << outcome.bypasses.requests.size() << "\nremoved by distance"
       << join(outcome.removedByDistance) << "\nremoved by turns" << join(outcome.removedByTurns)
       << "\nfinal" << join(outcome.finalIndices) << "\nrequests " << outcome.requestCount;
  for (const std::string& error : outcome.errors) said << "\nerror " << error;
  return said.str();
}

std::string describe(const std::vector<TransportationResult>& results) {
  std::ostringstream said;
  said.precision(17);
  for (const TransportationResult& r : results) {
    said << static_cast<int>(r.type) << '=' << r.confidence << ' ';
  }
  return said.str();
}

// A scenario trip, the classifier's parameters for it, and what a single
// thread got for both.
struct Trip {
  sim::Scenario scenario;
  TransportationParams params;
  std::string loop;            // what the loop said on one thread
  std::string classification;  // what the classifier said on one thread

  const std::vector<RoadEventPoint>& points() const { return scenario.drive.points; }
};

std::string runLoop(ListImportantPointsInterface& facade, const Trip& trip) {
  sim::DirectionsService service(trip.scenario.city);
  return describe(sim::runApplicationLoop(facade, trip.points(), service));
}

// Scenario trips of 1.5 to 4 minutes, each with its single-threaded answers.
std::vector<Trip> makeTrips() {
  std::vector<Trip> trips;
  const auto facade = ListImportantPointsInterface::get();
  const auto classifier = TransportationClassifierInterface::get();
  for (uint64_t seed = 1; seed <= kTripCount; ++seed) {
    Trip trip{sim::makeScenario({seed, 1.0 + 0.5 * static_cast<double>(seed), 3}), {}, {}, {}};
    trip.params.expectedGPSPointCount = static_cast<int32_t>(trip.points().size() + seed);
    trip.params.transportationType =
        seed % 3 == 0 ? TransportationType::ACTIVITY_4 : TransportationType::UNKNOWN;
    trip.loop = runLoop(*facade, trip);
    trip.classification = describe(classifier->classify(trip.points(), trip.params));
    trips.push_back(std::move(trip));
  }
  return trips;
}

// Runs each round function on its own thread, each at least once and then
// until the time is up or a round fails. A round returns an empty string, or
// what went wrong; the first failure is kept.
class LoadRun {
 public:
  using Round = std::function<std::string(uint64_t round)>;

  void add(std::string name, Round round) {
    workers_.push_back({std::move(name), std::move(round)});
  }

  std::string runFor(std::chrono::steady_clock::duration duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    std::vector<std::thread> threads;
    for (Worker& worker : workers_) {
      threads.emplace_back([this, &worker, end] {
        do {
          std::string failure = worker.round(worker.rounds++);
          if (!failure.empty()) fail(worker.name + ", " + failure);
        } while (!stop_.load() && std::chrono::steady_clock::now() < end);
      });
    }
    for (std::thread& thread : threads) thread.join();
    return firstFailure_;
  }

  // Rounds each thread did, for the log.
  std::string tally() const {
    std::string text;
    for (const Worker& worker : workers_) {
      text += worker.name + ": " + std::to_string(worker.rounds) + " rounds\n";
    }
    return text;
  }

 private:
  void fail(std::string failure) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (firstFailure_.empty()) firstFailure_ = std::move(failure);
    stop_ = true;
  }

  struct Worker {
    std::string name;
    Round round;
    uint64_t rounds = 0;
  };

  std::vector<Worker> workers_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string firstFailure_;
};

std::string mismatch(const Trip& trip, const std::string& expected, const std::string& got) {
  if (got == expected) return "";
  return "seed " + std::to_string(trip.scenario.params.seed) + ": expected\n" + expected +
         "\ngot\n" + got;
}

const Trip& longest(const std::vector<Trip>& trips) {
  return *std::max_element(trips.begin(), trips.end(), [](const Trip& a, const Trip& b) {
    return a.points().size() < b.points().size();
  });
}

TEST(LoadTest, TheScenarioTripsGoThroughEveryStepOfTheLoop) {
  // Otherwise the load below would not measure bypasses with the shared calculator.
  const std::vector<Trip> trips = makeTrips();
  int withBypasses = 0;
  int removing = 0;
  for (const Trip& trip : trips) {
    EXPECT_EQ(trip.loop.find("error"), std::string::npos) << trip.loop;
    if (trip.loop.find("bypasses 0") == std::string::npos) ++withBypasses;
    if (trip.loop.find("removed by distance\n") == std::string::npos ||
        trip.loop.find("removed by turns\n") == std::string::npos) {
      ++removing;
    }
  }
  EXPECT_GE(withBypasses, 1);
  EXPECT_GE(removing, 1);
}

TEST(LoadTest, EightThreadsGetTheSingleThreadedAnswers) {
  const std::vector<Trip> trips = makeTrips();
  const auto shared = TransportationClassifierInterface::get();
  LoadRun run;
  for (int id = 0; id < kFacadeThreads; ++id) {
    std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
    run.add("facade " + std::to_string(id), [&trips, facade, id](uint64_t round) {
      const Trip& trip = trips[(id + round) % trips.size()];
      return mismatch(trip, trip.loop, runLoop(*facade, trip));
    });
  }
  for (int id = 0; id < kClassifierThreads; ++id) {
    run.add("classifier " + std::to_string(id), [&trips, &shared, id](uint64_t round) {
      const Trip& trip = trips[(id + round) % trips.size()];
      return mismatch(trip, trip.classification,
                      describe(shared->classify(trip.points(), trip.params)));
    });
  }
  const Trip& proxyTrip = longest(trips);
  run.add("proxies", [&proxyTrip](uint64_t) {
    const auto facade = ListImportantPointsInterface::get();
    facade->setRoadEventPoints(proxyTrip.points());
    const auto classifier = TransportationClassifierInterface::get();
    // The score tracker is driven from this thread only.
    const auto score = TripScoreInterface::get();
    score->getLatestScoreMsg();
    return std::string();
  });

  EXPECT_EQ(run.runFor(kRunTime), "");
  std::cout << run.tally();
}

}  // namespace

// Memory running out inside a facade operation: for every N, the Nth
// allocation of the operation fails (until the operation needs fewer than N).
// The three computing operations must record the failure and return their
// fallback; the others must let std::bad_alloc reach the caller. Either way
// the facade must hold what it held before the call and carry on as if the
// call had not been made.
//
// The trip: 150 points eastward, a cornering point every 9th, so that the
// greedy selection works in all its layers; the directions service reports
// two detours (legs 5-6 and 20 three times their approximation).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "TripPoints.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "support/AllocationFailure.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using Facade = std::shared_ptr<ListImportantPointsInterface>;
using Indices = std::vector<int64_t>;
using Requests = std::vector<std::vector<LatLng>>;

std::vector<RoadEventPoint> trip() {
  std::vector<RoadEventPoint> points = trip_points::eastward(150);
  for (size_t k = 5; k < points.size(); k += 9) points[k].mtype = PointType::CORNERING;
  return points;
}

// What the facade shows, and what it keeps for its next operations.
struct Snapshot {
  std::vector<double> points;  // lat, lng, speed of every trip point
  Indices important;
  std::vector<double> requests;  // lat, lng of every request point
  std::vector<uint32_t> suspected;
  Indices incorrect;
  std::vector<bool> kept;
  bool operator==(const Snapshot& other) const {
    return points == other.points && important == other.important && requests == other.requests &&
           suspected == other.suspected && incorrect == other.incorrect && kept == other.kept;
  }
};

Snapshot snapshot(ListImportantPointsInterface& facade) {
  Snapshot s;
  for (const RoadEventPoint& p : facade.getRoadEventPoints()) {
    s.points.insert(s.points.end(), {p.lat, p.lng, p.speed});
  }
  s.important = facade.getImportantPointIndices();
  for (const auto& request : facade.getImportantPoints()) {
    for (const LatLng& p : request) s.requests.insert(s.requests.end(), {p.lat, p.lng});
  }
  const ListImportantPoints::State& state = dynamic_cast<ListImportantPoints&>(facade).getState();
  for (const IndexPoint& p : state.suspectedPoints) s.suspected.push_back(p.index);
  s.incorrect = state.incorrectIndexes;
  for (const IndexPoint& p : state.importantPoints) s.kept.push_back(p.kept);
  return s;
}

Indices legsOf(const Requests& requests) {
  Indices legs;
  for (const auto& request : requests) {
    for (size_t k = 0; k + 1 < request.size(); ++k) legs.push_back(0);
  }
  return legs;
}

// The road distances the directions service gives for the important points:
// their approximations, with legs 5, 6 and 20 three times as long.
Indices importantLegs(ListImportantPointsInterface& facade) {
  const std::vector<RoadEventPoint> points = facade.getRoadEventPoints();
  std::vector<uint32_t> positions;
  for (int64_t index : facade.getImportantPointIndices()) {
    positions.push_back(static_cast<uint32_t>(index));
  }
  DistanceCalculatorAdaptive calculator;
  Indices legs =
      calculator.calcDistances(points, trip_points::indexPoints(points, positions), true);
  for (size_t leg : {5, 6, 20}) legs.at(leg) *= 3;
  return legs;
}

// Bypass distances: the first bypass short (its middle point goes), the
// others long (the priority rule decides, with kept marks).
Indices bypassLegs(const Requests& suspected) {
  Indices legs = legsOf(suspected);
  for (size_t leg = 0; leg < legs.size(); ++leg) legs[leg] = leg == 0 ? 1 : 1000000;
  return legs;
}

// Turn scores: twisted around every fifth important point.
std::vector<double> turnScores(ListImportantPointsInterface& facade) {
  const size_t count = facade.getImportantPointIndices().size();
  std::vector<double> scores(count - 1, 0.0);
  for (size_t leg = 2; leg < scores.size(); leg += 5) scores[leg] = 3.0;
  return scores;
}

// The application's loop, one step at a time; each step returns what the
// facade answered (indices, or request points as indices of nothing else).
enum class Step { SET_TRIP, DETECT, REFINE_BY_BYPASSES, REFINE_BY_TURNS };
constexpr Step kSteps[] = {Step::SET_TRIP, Step::DETECT, Step::REFINE_BY_BYPASSES,
                           Step::REFINE_BY_TURNS};

struct Answer {
  Indices indices;
  Requests requests;
  bool operator==(const Answer& other) const {
    if (indices != other.indices || requests.size() != other.requests.size()) return false;
    for (size_t r = 0; r < requests.size(); ++r) {
      if (requests[r].size() != other.requests[r].size()) return false;
      for (size_t k = 0; k < requests[r].size(); ++k) {
        if (requests[r][k].lat != other.requests[r][k].lat ||
            requests[r][k].lng != other.requests[r][k].lng) {
          return false;
        }
      }
    }
    return true;
  }
};

// The inputs of a step, made from the facade before the step.
struct Inputs {
  std::vector<RoadEventPoint> points = trip();
  Indices legs;
  std::vector<double> scores;
};

Inputs inputsFor(Step step, ListImportantPointsInterface& facade, const Requests& lastSuspected) {
  Inputs in;
  if (step == Step::DETECT) in.legs = importantLegs(facade);
  if (step == Step::REFINE_BY_BYPASSES) in.legs = bypassLegs(lastSuspected);
  if (step == Step::REFINE_BY_TURNS) in.scores = turnScores(facade);
  return in;
}

Answer run(Step step, ListImportantPointsInterface& facade, const Inputs& in) {
  switch (step) {
    case Step::SET_TRIP:
      facade.setRoadEventPoints(in.points);
      return {};
    case Step::DETECT:
      return {{}, facade.getPointsOfSuspectedDistances(in.legs)};
    case Step::REFINE_BY_BYPASSES:
      return {facade.refineRoadEventPoints(in.legs), {}};
    case Step::REFINE_BY_TURNS:
      return {facade.refinePointsWithTurnFilter({}, in.scores), {}};
  }
  return {};
}

bool isComputing(Step step) { return step != Step::SET_TRIP; }

// A facade brought to just before step: a first trip with a detection made
// on it (so that setting the trip replaces something), then the steps before.
Facade facadeBefore(Step step, Requests& lastSuspected) {
  Facade facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints(trip_points::eastward(20));
  facade->getPointsOfSuspectedDistances(Indices(19, 1));
  for (Step earlier : kSteps) {
    if (earlier == step) break;
    const Answer answer = run(earlier, *facade, inputsFor(earlier, *facade, lastSuspected));
    if (earlier == Step::DETECT) lastSuspected = answer.requests;
  }
  return facade;
}

// The answers of step and of every later step, with nothing failing.
std::vector<Answer> answersFrom(Step step, ListImportantPointsInterface& facade,
                                Requests lastSuspected) {
  std::vector<Answer> answers;
  bool reached = false;
  for (Step later : kSteps) {
    reached = reached || later == step;
    if (!reached) continue;
    answers.push_back(run(later, facade, inputsFor(later, facade, lastSuspected)));
    EXPECT_FALSE(facade.hasError()) << facade.getErrorMessage();
    if (later == Step::DETECT) lastSuspected = answers.back().requests;
  }
  answers.push_back({facade.getImportantPointIndices(), facade.getImportantPoints()});
  return answers;
}

class FacadeAllocationFailure : public ::testing::TestWithParam<Step> {};

TEST_P(FacadeAllocationFailure, EveryFailingAllocationLeavesTheFacadeAsBeforeAndUsable) {
  const Step step = GetParam();
  Requests referenceSuspected;
  const Facade reference = facadeBefore(step, referenceSuspected);
  const std::vector<Answer> expected = answersFrom(step, *reference, referenceSuspected);
  // The trip does exercise every step.
  ASSERT_FALSE(expected.back().indices.empty());
  if (step == Step::DETECT) {
    ASSERT_FALSE(expected.front().requests.empty());
  }
  if (step != Step::SET_TRIP && step != Step::DETECT) {
    ASSERT_FALSE(expected.front().indices.empty());
  }

  size_t failures = 0;
  for (size_t allowed = 0;; ++allowed) {
    SCOPED_TRACE("allocation " + std::to_string(allowed) + " fails");
    Requests lastSuspected;
    const Facade facade = facadeBefore(step, lastSuspected);
    const Inputs in = inputsFor(step, *facade, lastSuspected);
    const Snapshot before = snapshot(*facade);
    const Indices incorrectBefore =
        dynamic_cast<ListImportantPoints&>(*facade).getState().incorrectIndexes;

    bool threw = false;
    Answer answer;
    allocation_failure::failAfter(allowed);
    try {
      answer = run(step, *facade, in);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    allocation_failure::disarm();
    if (!allocation_failure::happened()) {
      EXPECT_EQ(answer, expected.front());
      break;
    }
    ++failures;

    if (isComputing(step)) {
      ASSERT_FALSE(threw);
      EXPECT_TRUE(facade->hasError());
      EXPECT_EQ(facade->getErrorMessage(), std::bad_alloc().what());
      if (step == Step::DETECT) {
        EXPECT_TRUE(answer.requests.empty());
      }
      if (step == Step::REFINE_BY_BYPASSES) {
        EXPECT_EQ(answer.indices, incorrectBefore);
      }
      if (step == Step::REFINE_BY_TURNS) {
        // What was found before memory ran out, none of it removed.
        const Indices& all = expected.front().indices;
        ASSERT_LE(answer.indices.size(), all.size());
        EXPECT_TRUE(std::equal(answer.indices.begin(), answer.indices.end(), all.begin()));
      }
    } else {
      EXPECT_TRUE(threw);
    }
    EXPECT_TRUE(snapshot(*facade) == before);
    EXPECT_EQ(answersFrom(step, *facade, lastSuspected), expected);
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(failures, 0u);
  RecordProperty("failing_allocations_tried", static_cast<int>(failures));
}

const char* nameOf(Step step) {
  static const char* const names[] = {"SetTrip", "Detect", "RefineByBypasses", "RefineByTurns"};
  return names[static_cast<int>(step)];
}

void PrintTo(Step step, std::ostream* os) { *os << nameOf(step); }

std::string stepName(const ::testing::TestParamInfo<Step>& step) { return nameOf(step.param); }

INSTANTIATE_TEST_SUITE_P(Steps, FacadeAllocationFailure, ::testing::ValuesIn(kSteps), stepName);

// The operations that only report what the facade holds, and the factory:
// a failure reaches the caller and changes nothing.
TEST(FacadeAllocationFailure, ReadingOperationsAndTheFactoryLetTheFailureThrough) {
  const std::vector<std::function<void(ListImportantPointsInterface&)>> reads = {
      [](ListImportantPointsInterface& f) { f.getRoadEventPoints(); },
      [](ListImportantPointsInterface& f) { f.getImportantPoints(); },
      [](ListImportantPointsInterface& f) { f.getImportantPointIndices(); },
      [](ListImportantPointsInterface& f) { f.getErrorMessage(); },
      [](ListImportantPointsInterface&) { ListImportantPointsInterface::get(); },
  };
  for (size_t r = 0; r < reads.size(); ++r) {
    SCOPED_TRACE("read " + std::to_string(r));
    Requests lastSuspected;
    const Facade facade = facadeBefore(Step::REFINE_BY_TURNS, lastSuspected);
    facade->getPointsOfSuspectedDistances({});  // a message long enough to be allocated
    const Snapshot before = snapshot(*facade);
    const std::string message = facade->getErrorMessage();
    size_t failures = 0;
    for (size_t allowed = 0;; ++allowed) {
      allocation_failure::failAfter(allowed);
      bool threw = false;
      try {
        reads[r](*facade);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      allocation_failure::disarm();
      if (!allocation_failure::happened()) break;
      ++failures;
      EXPECT_TRUE(threw);
      EXPECT_TRUE(snapshot(*facade) == before);
      EXPECT_EQ(facade->getErrorMessage(), message);
    }
    EXPECT_GT(failures, 0u);
  }
}

}  // namespace

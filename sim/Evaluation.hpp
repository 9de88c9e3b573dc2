// How well the whole loop serves trips, measured against the simulation's
// ground truth: which removed points were faults (by kind), which faults the
// final route still runs through, and how the final route compares with the
// road actually driven, in length and in shape.
//
// evaluateTrip runs one seed with the library's current (process-wide)
// settings and returns its figures; EvalSummary adds trips up. The pair is
// all a front end (trippost eval, a sweep, a script) needs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ApplicationLoop.hpp"
#include "GpsFaults.hpp"
#include "TripWorld.hpp"

namespace sim {

constexpr size_t kFaultKindCount = 6;
constexpr double kShapeTolerance = 25.0;  // metres
constexpr double kShapeMatch = 0.95;      // share of each path within the tolerance

// Points of one fault kind (or of all) and what the loop did with them.
struct FaultFigures {
  int faults = 0;             // faults made
  int points = 0;             // points they displaced
  int important = 0;          // of those, chosen as important points
  int removed = 0;            // of those, removed by either refinement
  int removedByDistance = 0;  // of those, by the refinement by distance
  int left = 0;               // of those, among the points of the final requests
  int faultsLeft = 0;         // faults with a point among them

  FaultFigures& operator+=(const FaultFigures& other);
};

struct TripFigures {
  uint64_t seed = 0;
  std::array<FaultFigures, kFaultKindCount> byKind;  // indexed by FaultKind
  FaultFigures faults;                               // every kind
  int removed = 0;                                   // distinct points removed by either refinement
  int removedByDistance = 0;
  int removedByTurns = 0;
  int importantPoints = 0;  // as first chosen
  int finalPoints = 0;      // after both refinements
  double drivenMetres = 0.0;
  double routeMetres = 0.0;    // the final route's legs
  double truePathNear = 0.0;   // share of the road driven within 25 m of the final route
  double routeNearTrue = 0.0;  // share of the final route within 25 m of the road driven
  bool failed = false;         // a library call recorded a failure
  std::string firstError;      // "operation: message"
  bool uncovered = false;      // the requests left an important point out
  int requests = 0;
  double librarySeconds = 0.0;
  double directionsSeconds = 0.0;  // in the directions service (the router)

  int removedGood() const { return removed - faults.removed; }
  double lengthError() const;  // |route - driven| / driven; 0 without a drive
  bool shapeMatches() const { return truePathNear >= kShapeMatch && routeNearTrue >= kShapeMatch; }
};

// Runs the seed's trip through the whole loop on a fresh facade.
TripFigures evaluateTrip(const TripWorld& world, const TripSettings& settings, uint64_t seed);
// The same for a trip already made.
TripFigures evaluateTrip(const TripWorld& world, const SimulatedTrip& trip);

// The loop's choices as sorted trip indices, each once.
struct LoopIndices {
  std::vector<int64_t> important;          // as first chosen
  std::vector<int64_t> removed;            // by either refinement
  std::vector<int64_t> removedByDistance;  // by the refinement by distance
  std::vector<int64_t> removedByTurns;     // by the turn filter
  std::vector<int64_t> finalCarried;       // final important points the final requests carry
};

LoopIndices loopIndices(const LoopOutcome& outcome);

// The figures of a trip that has been through the loop, without its timings.
TripFigures tripFigures(const SimulatedTrip& trip, const LoopOutcome& outcome);

// Trips added up. Precision of a kind counts its removed points against the
// good points removed (as if it were the only kind); recall against the
// kind's points that were important points, the only ones a refinement can
// remove. Ratios without anything to count are NaN.
struct EvalSummary {
  int trips = 0;
  std::array<FaultFigures, kFaultKindCount> byKind;
  FaultFigures faults;
  int removed = 0;
  int removedByDistance = 0;
  int removedByTurns = 0;
  int64_t importantPoints = 0;
  int64_t finalPoints = 0;
  double lengthErrorSum = 0.0;
  double worstLengthError = 0.0;
  uint64_t worstLengthSeed = 0;
  double truePathNearSum = 0.0;
  double routeNearTrueSum = 0.0;
  int shapeMatches = 0;
  int failedTrips = 0;
  std::string firstError;  // "seed N: operation: message"
  int uncoveredTrips = 0;
  int64_t requests = 0;
  int fewestRequests = 0;
  int mostRequests = 0;
  double librarySeconds = 0.0;
  double directionsSeconds = 0.0;

  void add(const TripFigures& trip);

  // Removed points that were not faults.
  int removedGood() const { return removed - faults.removed; }
  double precision() const;  // removed points that were faults
  double recall() const;     // important fault points removed
  double precision(FaultKind kind) const;
  double recall(FaultKind kind) const;
  double meanLengthError() const;
  double meanTruePathNear() const;
  double meanRouteNearTrue() const;
  double shapeMatchShare() const;
  double keptShare() const;  // final points against the important points first chosen
  double perTrip(double total) const;
};

EvalSummary summarize(const std::vector<TripFigures>& trips);

}  // namespace sim

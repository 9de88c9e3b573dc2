/*
 * Scores the application loop on simulated trips. evaluateTrip runs runApplicationLoop against the
 * world's directions service and times it. tripFigures checks each known fault's trip indices
 * against the sorted index sets from loopIndices and compares the final route with the driven one.
 * EvalSummary::add folds any number of trips together. The ratio methods return NaN when their
 * denominator is zero, so an empty summary has no precision or recall rather than zero.
 */
#include "Evaluation.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "PathOverlap.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace sim {

namespace {

constexpr double kNoRatio = std::numeric_limits<double>::quiet_NaN();

// Sorted and deduplicated, so within can use binary search.
std::vector<int64_t> sortedDistinct(std::vector<int64_t> indices) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

bool within(const std::vector<int64_t>& sorted, size_t index) {
  return std::binary_search(sorted.begin(), sorted.end(), static_cast<int64_t>(index));
}

// The indices of the final important points that the final requests carry.
std::vector<int64_t> carriedFinalIndices(const LoopOutcome& outcome) {
  // Only as many final indices as the final requests actually carry are counted: 10 indices but
  // requests with 8 chained points keep the first 8.
  const size_t carried = std::min(outcome.finalRoute.pointCount(), outcome.finalIndices.size());
  return sortedDistinct({outcome.finalIndices.begin(),
                         outcome.finalIndices.begin() + static_cast<std::ptrdiff_t>(carried)});
}

FaultFigures faultFigures(const Fault& fault, const LoopIndices& loop) {
  FaultFigures figures;
  // Each fault counts once, and counts once more in faultsLeft if any of its points survives into
  // the final requests. A repeated index is counted each time it appears.
  figures.faults = 1;
  for (size_t index : fault.indices) {
    ++figures.points;
    if (within(loop.important, index)) ++figures.important;
    if (within(loop.removed, index)) ++figures.removed;
    if (within(loop.removedByDistance, index)) ++figures.removedByDistance;
    if (within(loop.finalCarried, index)) ++figures.left;
  }
  figures.faultsLeft = figures.left > 0 ? 1 : 0;
  return figures;
}

// The final route's road path, leg after leg.
std::vector<Vec2> routePath(const RoutedRequests& route) {
  std::vector<Vec2> path;
  for (const DirectionsLeg& leg : route.legs)
    path.insert(path.end(), leg.path.begin(), leg.path.end());
  return path;
}

double ratio(double part, double whole) { return whole > 0.0 ? part / whole : kNoRatio; }

}  // namespace

FaultFigures& FaultFigures::operator+=(const FaultFigures& other) {
  faults += other.faults;
  points += other.points;
  important += other.important;
  removed += other.removed;
  removedByDistance += other.removedByDistance;
  left += other.left;
  faultsLeft += other.faultsLeft;
  return *this;
}

double TripFigures::lengthError() const {
  // Relative error: a 1100 m route for 1000 m driven gives 0.1. A trip that drove nothing counts
  // as 0.
  return drivenMetres > 0.0 ? std::fabs(routeMetres - drivenMetres) / drivenMetres : 0.0;
}

TripFigures evaluateTrip(const TripWorld& world, const TripSettings& settings, uint64_t seed) {
  return evaluateTrip(world, world.makeTrip(settings, seed));
}

TripFigures evaluateTrip(const TripWorld& world, const SimulatedTrip& trip) {
  const std::unique_ptr<RoadDirections> service = world.directions(trip);
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const auto started = std::chrono::steady_clock::now();
  const LoopOutcome outcome = runApplicationLoop(*facade, trip.drive.points, *service);
  const double loopSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  TripFigures figures = tripFigures(trip, outcome);
  figures.librarySeconds = outcome.facadeSeconds;
  // The rest of the loop's time, directions routing included, is charged to the service, clamped
  // at zero.
  figures.directionsSeconds = std::max(0.0, loopSeconds - outcome.facadeSeconds);
  return figures;
}

LoopIndices loopIndices(const LoopOutcome& outcome) {
  LoopIndices loop;
  loop.important = sortedDistinct(outcome.importantIndices);
  std::vector<int64_t> removed = outcome.removedByDistance;
  // The union of both refinements, so a point removed by both counts once.
  removed.insert(removed.end(), outcome.removedByTurns.begin(), outcome.removedByTurns.end());
  loop.removed = sortedDistinct(removed);
  loop.removedByDistance = sortedDistinct(outcome.removedByDistance);
  loop.removedByTurns = sortedDistinct(outcome.removedByTurns);
  loop.finalCarried = carriedFinalIndices(outcome);
  return loop;
}

TripFigures tripFigures(const SimulatedTrip& trip, const LoopOutcome& outcome) {
  const LoopIndices loop = loopIndices(outcome);
  TripFigures figures;
  figures.seed = trip.seed;
  for (const Fault& fault : trip.faults) {
    const FaultFigures one = faultFigures(fault, loop);
    // at throws std::out_of_range for a kind beyond byKind instead of writing past it.
    figures.byKind.at(static_cast<size_t>(fault.kind)) += one;
    figures.faults += one;
  }
  figures.removed = static_cast<int>(loop.removed.size());
  figures.removedByDistance = static_cast<int>(loop.removedByDistance.size());
  figures.removedByTurns = static_cast<int>(loop.removedByTurns.size());
  figures.importantPoints = static_cast<int>(outcome.importantIndices.size());
  figures.finalPoints = static_cast<int>(outcome.finalIndices.size());
  figures.drivenMetres = trip.drive.drivenMetres;
  // Road length comes from the rounded leg distances. The two shape figures compare the legs' road
  // paths with the driven route in both directions within kShapeTolerance.
  figures.routeMetres = outcome.finalRoute.metres();
  const std::vector<Vec2> route = routePath(outcome.finalRoute);
  figures.truePathNear = shareWithin(trip.drive.route, route, kShapeTolerance);
  figures.routeNearTrue = shareWithin(route, trip.drive.route, kShapeTolerance);
  figures.failed = !outcome.errors.empty();
  if (figures.failed) figures.firstError = outcome.errors.front();
  // A trip is uncovered when either route's requests carry fewer points than the indices chosen
  // for it.
  figures.uncovered = outcome.importantRoute.pointCount() < outcome.importantIndices.size() ||
                      outcome.finalRoute.pointCount() < outcome.finalIndices.size();
  figures.requests = outcome.requestCount;
  return figures;
}

void EvalSummary::add(const TripFigures& trip) {
  // The first trip sets fewestRequests; after that the minimum is kept.
  fewestRequests = trips == 0 ? trip.requests : std::min(fewestRequests, trip.requests);
  mostRequests = std::max(mostRequests, trip.requests);
  ++trips;
  for (size_t k = 0; k < kFaultKindCount; ++k) byKind[k] += trip.byKind[k];
  faults += trip.faults;
  removed += trip.removed;
  removedByDistance += trip.removedByDistance;
  removedByTurns += trip.removedByTurns;
  importantPoints += trip.importantPoints;
  finalPoints += trip.finalPoints;
  lengthErrorSum += trip.lengthError();
  // The first trip always sets the worst error, so even an error of zero names a seed.
  if (trips == 1 || trip.lengthError() > worstLengthError) {
    worstLengthError = trip.lengthError();
    worstLengthSeed = trip.seed;
  }
  truePathNearSum += trip.truePathNear;
  routeNearTrueSum += trip.routeNearTrue;
  if (trip.shapeMatches()) ++shapeMatches;
  if (trip.failed) {
    // Only the first failed trip's message is kept, prefixed with its seed.
    if (failedTrips == 0) firstError = "seed " + std::to_string(trip.seed) + ": " + trip.firstError;
    ++failedTrips;
  }
  if (trip.uncovered) ++uncoveredTrips;
  requests += trip.requests;
  librarySeconds += trip.librarySeconds;
  directionsSeconds += trip.directionsSeconds;
}

// Precision divides fault points removed by all points removed. Recall divides them by the fault
// points first chosen as important.
double EvalSummary::precision() const { return ratio(faults.removed, removed); }
double EvalSummary::recall() const { return ratio(faults.removed, faults.important); }
double EvalSummary::precision(FaultKind kind) const {
  const FaultFigures& k = byKind.at(static_cast<size_t>(kind));
  // For a single kind, the denominator adds removedGood() to that kind's removed fault points.
  return ratio(k.removed, k.removed + removedGood());
}
double EvalSummary::recall(FaultKind kind) const {
  const FaultFigures& k = byKind.at(static_cast<size_t>(kind));
  return ratio(k.removed, k.important);
}
double EvalSummary::meanLengthError() const { return ratio(lengthErrorSum, trips); }
double EvalSummary::meanTruePathNear() const { return ratio(truePathNearSum, trips); }
double EvalSummary::meanRouteNearTrue() const { return ratio(routeNearTrueSum, trips); }
double EvalSummary::shapeMatchShare() const { return ratio(shapeMatches, trips); }
double EvalSummary::keptShare() const {
  return ratio(static_cast<double>(finalPoints), static_cast<double>(importantPoints));
}
double EvalSummary::perTrip(double total) const { return ratio(total, trips); }

EvalSummary summarize(const std::vector<TripFigures>& trips) {
  EvalSummary summary;
  for (const TripFigures& trip : trips) summary.add(trip);
  return summary;
}

}  // namespace sim

#include "ApplicationLoop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <utility>

namespace sim {

namespace {

using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;

// Adds the time spent in one facade call to a total.
class FacadeClock {
 public:
  explicit FacadeClock(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  FacadeClock(const FacadeClock&) = delete;
  FacadeClock& operator=(const FacadeClock&) = delete;
  ~FacadeClock() {
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

RoutedRequests routeAll(std::vector<std::vector<LatLng>> requests, RoadDirections& service) {
  RoutedRequests routed;
  routed.requests = std::move(requests);
  for (const std::vector<LatLng>& request : routed.requests) {
    for (DirectionsLeg& leg : service.route(request)) routed.legs.push_back(std::move(leg));
  }
  return routed;
}

// The points of chained requests, the shared point of two requests once.
std::vector<LatLng> chainedPoints(const std::vector<std::vector<LatLng>>& requests) {
  std::vector<LatLng> points;
  for (const std::vector<LatLng>& request : requests) {
    for (size_t i = points.empty() ? 0 : 1; i < request.size(); ++i) points.push_back(request[i]);
  }
  return points;
}

bool samePlace(const LatLng& a, const RoadEventPoint& b) {
  return a.lat == b.lat && a.lng == b.lng;
}

// Bypass requests run through pairs (point before, point after) of important
// points two apart; the one between them is the suspected middle point.
std::vector<SuspectedPlace> suspectedPlaces(const RoutedRequests& bypasses,
                                            const std::vector<int64_t>& important,
                                            const std::vector<RoadEventPoint>& trip) {
  const std::vector<LatLng> pairs = chainedPoints(bypasses.requests);
  std::vector<SuspectedPlace> places;
  for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
    for (size_t j = 0; j + 2 < important.size(); ++j) {
      const auto before = static_cast<size_t>(important[j]);
      const auto after = static_cast<size_t>(important[j + 2]);
      if (before < trip.size() && after < trip.size() && samePlace(pairs[k], trip[before]) &&
          samePlace(pairs[k + 1], trip[after])) {
        SuspectedPlace place{important[j], important[j + 1], important[j + 2], -1};
        if (k < bypasses.legs.size()) place.bypassDistance = bypasses.legs[k].distance;
        places.push_back(place);
        break;
      }
    }
  }
  return places;
}

}  // namespace

std::vector<int64_t> RoutedRequests::distances() const {
  std::vector<int64_t> result;
  for (const DirectionsLeg& leg : legs) result.push_back(leg.distance);
  return result;
}

std::vector<double> RoutedRequests::turnScores() const {
  std::vector<double> result;
  for (const DirectionsLeg& leg : legs) result.push_back(leg.turnScore);
  return result;
}

size_t RoutedRequests::pointCount() const { return chainedPoints(requests).size(); }

double RoutedRequests::metres() const {
  double total = 0.0;
  for (const DirectionsLeg& leg : legs)
    total += static_cast<double>(std::max<int64_t>(leg.distance, 0));
  return total;
}

GlitchTally& GlitchTally::operator+=(const GlitchTally& other) {
  glitches += other.glitches;
  importantGlitches += other.importantGlitches;
  removed += other.removed;
  removedGlitches += other.removedGlitches;
  removedByDistance += other.removedByDistance;
  glitchesByDistance += other.glitchesByDistance;
  removedByTurns += other.removedByTurns;
  glitchesByTurns += other.glitchesByTurns;
  return *this;
}

GlitchTally tallyGlitches(const std::vector<size_t>& glitches, const LoopOutcome& outcome) {
  const auto isGlitch = [&](int64_t index) {
    return std::any_of(glitches.begin(), glitches.end(),
                       [&](size_t g) { return static_cast<int64_t>(g) == index; });
  };
  const auto distinct = [](std::vector<int64_t> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
  };
  const auto countGlitches = [&](const std::vector<int64_t>& indices) {
    return static_cast<int>(std::count_if(indices.begin(), indices.end(), isGlitch));
  };
  GlitchTally tally;
  tally.glitches = static_cast<int>(glitches.size());
  tally.importantGlitches = countGlitches(distinct(outcome.importantIndices));
  std::vector<int64_t> all = outcome.removedByDistance;
  all.insert(all.end(), outcome.removedByTurns.begin(), outcome.removedByTurns.end());
  const std::vector<int64_t> removed = distinct(all);
  const std::vector<int64_t> byDistance = distinct(outcome.removedByDistance);
  const std::vector<int64_t> byTurns = distinct(outcome.removedByTurns);
  tally.removed = static_cast<int>(removed.size());
  tally.removedGlitches = countGlitches(removed);
  tally.removedByDistance = static_cast<int>(byDistance.size());
  tally.glitchesByDistance = countGlitches(byDistance);
  tally.removedByTurns = static_cast<int>(byTurns.size());
  tally.glitchesByTurns = countGlitches(byTurns);
  return tally;
}

double RouteTally::meanLengthError() const {
  return trips == 0 ? 0.0 : lengthErrorSum / static_cast<double>(trips);
}

RouteTally& RouteTally::operator+=(const RouteTally& other) {
  trips += other.trips;
  uncoveredTrips += other.uncoveredTrips;
  glitchesLeft += other.glitchesLeft;
  lengthErrorSum += other.lengthErrorSum;
  worstLengthError = std::max(worstLengthError, other.worstLengthError);
  return *this;
}

RouteTally tallyRoute(const Drive& drive, const LoopOutcome& outcome) {
  RouteTally tally;
  tally.trips = 1;
  const size_t finalCarried = outcome.finalRoute.pointCount();
  const bool uncovered = outcome.importantRoute.pointCount() < outcome.importantIndices.size() ||
                         finalCarried < outcome.finalIndices.size();
  tally.uncoveredTrips = uncovered ? 1 : 0;
  const size_t carried = std::min(finalCarried, outcome.finalIndices.size());
  for (size_t k = 0; k < carried; ++k) {
    const int64_t index = outcome.finalIndices[k];
    if (std::any_of(drive.glitches.begin(), drive.glitches.end(),
                    [index](size_t g) { return static_cast<int64_t>(g) == index; })) {
      ++tally.glitchesLeft;
    }
  }
  if (drive.drivenMetres > 0.0) {
    tally.lengthErrorSum =
        std::fabs(outcome.finalRoute.metres() - drive.drivenMetres) / drive.drivenMetres;
  }
  tally.worstLengthError = tally.lengthErrorSum;
  return tally;
}

LoopOutcome runApplicationLoop(ListImportantPointsInterface& facade,
                               const std::vector<RoadEventPoint>& trip, RoadDirections& service) {
  LoopOutcome outcome;
  const int requestsBefore = service.requestCount();
  const auto noteError = [&](const char* operation) {
    if (facade.hasError())
      outcome.errors.push_back(std::string(operation) + ": " + facade.getErrorMessage());
  };
  double& clock = outcome.facadeSeconds;

  std::vector<std::vector<LatLng>> requests;
  {
    FacadeClock timed(clock);
    facade.setRoadEventPoints(trip);
    outcome.importantIndices = facade.getImportantPointIndices();
    requests = facade.getImportantPoints();
  }
  outcome.importantRoute = routeAll(std::move(requests), service);

  {
    FacadeClock timed(clock);
    requests = facade.getPointsOfSuspectedDistances(outcome.importantRoute.distances());
  }
  noteError("getPointsOfSuspectedDistances");
  outcome.bypasses = routeAll(std::move(requests), service);
  outcome.suspectedPlaces = suspectedPlaces(outcome.bypasses, outcome.importantIndices, trip);

  // Without a suspected place there is nothing to refine by distance: the
  // application does not call the refinement (it would only report that the
  // empty bypass list does not match).
  if (!outcome.bypasses.requests.empty()) {
    {
      FacadeClock timed(clock);
      outcome.removedByDistance = facade.refineRoadEventPoints(outcome.bypasses.distances());
    }
    noteError("refineRoadEventPoints");
  }

  {
    FacadeClock timed(clock);
    requests = facade.getImportantPoints();
  }
  outcome.refinedRoute = routeAll(std::move(requests), service);
  {
    FacadeClock timed(clock);
    outcome.removedByTurns = facade.refinePointsWithTurnFilter(outcome.refinedRoute.distances(),
                                                               outcome.refinedRoute.turnScores());
  }
  noteError("refinePointsWithTurnFilter");

  {
    FacadeClock timed(clock);
    requests = facade.getImportantPoints();
    outcome.finalIndices = facade.getImportantPointIndices();
  }
  outcome.finalRoute = routeAll(std::move(requests), service);
  outcome.requestCount = service.requestCount() - requestsBefore;
  return outcome;
}

}  // namespace sim

/*
 * Plays the application's side of the directions loop. runApplicationLoop hands the trip to the
 * facade, routes each batch of requests the facade gives out through routeAll, and feeds the legs'
 * distances and turn scores back to the facade's refinements in a fixed order. Each round is kept
 * as a RoutedRequests, which pairs the requests with the legs they produced. FacadeClock wraps
 * only the facade calls, so facadeSeconds leaves out the time spent in the directions service.
 */
#include "ApplicationLoop.hpp"

#include <algorithm>
#include <chrono>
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
  // The destructor adds the elapsed seconds when the enclosing block ends, even when a facade call
  // throws. The referenced total must outlive the clock.
  explicit FacadeClock(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  // Not copyable, so each timed block adds its time exactly once.
  FacadeClock(const FacadeClock&) = delete;
  FacadeClock& operator=(const FacadeClock&) = delete;
  ~FacadeClock() {
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

// Makes one service call per request and appends its legs in request order. An empty request list
// makes no call at all.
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
    // Each request after the first one that added a point drops its own first point, which is
    // taken to repeat the previous request's last point: [A,B,C] then [C,D] give A,B,C,D.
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
  // Reads the chained bypass points two at a time. For each pair, the first j whose important
  // points j and j+2 sit exactly at the pair's two points yields one place, and the search for
  // that pair stops there.
  for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
    for (size_t j = 0; j + 2 < important.size(); ++j) {
      // A negative index becomes a huge size_t here, so it fails the range check below.
      const auto before = static_cast<size_t>(important[j]);
      const auto after = static_cast<size_t>(important[j + 2]);
      if (before < trip.size() && after < trip.size() && samePlace(pairs[k], trip[before]) &&
          samePlace(pairs[k + 1], trip[after])) {
        SuspectedPlace place{important[j], important[j + 1], important[j + 2], -1};
        // The leg at the pair's own index k supplies the bypass distance. Without such a leg the
        // distance stays -1.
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

LoopOutcome runApplicationLoop(ListImportantPointsInterface& facade,
                               const std::vector<RoadEventPoint>& trip, RoadDirections& service) {
  LoopOutcome outcome;
  // The service may already have answered earlier requests, so the count is kept as a difference.
  const int requestsBefore = service.requestCount();
  // Records a message only when the facade reports an error after the call just made, prefixed
  // with that operation's name.
  const auto noteError = [&](const char* operation) {
    if (facade.hasError())
      outcome.errors.push_back(std::string(operation) + ": " + facade.getErrorMessage());
  };
  double& clock = outcome.facadeSeconds;

  std::vector<std::vector<LatLng>> requests;
  {
    FacadeClock timed(clock);
    // The trip must be stored before any other facade call. The indices are read before the first
    // routing, so they describe the points those requests were built from.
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
    // The important points are fetched again, since the distance refinement may have dropped some.
    // The turn filter then receives one distance and one turn score per leg of this new route.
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
    // Read in the same block as the final requests, so these indices describe the points those
    // requests carry.
    outcome.finalIndices = facade.getImportantPointIndices();
  }
  outcome.finalRoute = routeAll(std::move(requests), service);
  outcome.requestCount = service.requestCount() - requestsBefore;
  return outcome;
}

}  // namespace sim

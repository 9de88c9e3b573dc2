// The application's side of the trip-directions loop, played against a
// simulated road-directions service (RoadDirections).
//
// Given a facade and a trip, it does what the phone application does: stores
// the trip, asks the directions service for every request of the important
// points, hands back the leg distances, asks for the bypasses of the suspected
// places, hands back their distances, asks for the reduced route again, hands
// back its turn scores and finally fetches the route of the points that
// remain. Everything it sent and received is kept for inspection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RoadDirections.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace sim {

// One round of requests and what the service answered, leg by leg.
struct RoutedRequests {
  std::vector<std::vector<razazozovu::LatLng>> requests;
  std::vector<DirectionsLeg> legs;  // the legs of all requests, in order

  std::vector<int64_t> distances() const;  // metres, one per leg
  std::vector<double> turnScores() const;  // one per leg
  // Points the chained requests carry, the shared point of two requests once.
  size_t pointCount() const;
  // Road length of all legs, metres; a leg without a road counts 0.
  double metres() const;
};

// A suspected place: the important point in the middle of a detour and the
// bypass asked for around it (trip indices).
struct SuspectedPlace {
  int64_t previousIndex = -1;
  int64_t middleIndex = -1;
  int64_t nextIndex = -1;
  int64_t bypassDistance = -1;  // metres
};

struct LoopOutcome {
  std::vector<int64_t> importantIndices;  // as first chosen
  RoutedRequests importantRoute;          // the first route through them
  RoutedRequests bypasses;                // the suspected pairs' requests
  std::vector<SuspectedPlace> suspectedPlaces;
  std::vector<int64_t> removedByDistance;  // from refineRoadEventPoints
  RoutedRequests refinedRoute;             // the route after that refinement
  std::vector<int64_t> removedByTurns;     // from refinePointsWithTurnFilter
  RoutedRequests finalRoute;               // the route of the points that remain
  std::vector<int64_t> finalIndices;
  std::vector<std::string> errors;  // "operation: message" for every recorded failure
  int requestCount = 0;             // directions requests made
  double facadeSeconds = 0.0;       // time spent inside the facade
};

// Runs the whole loop on a fresh facade. Failures the facade records are
// collected in `errors`; the loop goes on with the fallbacks, as the
// application would.
LoopOutcome runApplicationLoop(razazozovu::ListImportantPointsInterface& facade,
                               const std::vector<razazozovu::RoadEventPoint>& trip,
                               RoadDirections& service);

}  // namespace sim

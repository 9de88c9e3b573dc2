/*
 * Turns each pair of consecutive request points into a leg routed by the router, with the leg's
 * geometry converted into the local frame.
 */
#include "RoutinoDirections.hpp"

#include <cmath>

#include "razazozovu/DistanceEarth.hpp"
#include "razazozovu/NumericConversion.hpp"

namespace sim {

// A 1000 m straight line costs 3 × 1000 + 2000 = 5000 m.
double unroutablePenalty(double straightLineMetres) { return 3.0 * straightLineMetres + 2000.0; }

std::vector<DirectionsLeg> RoutinoDirections::route(
    const std::vector<razazozovu::LatLng>& request) {
  ++requestCount_;
  std::vector<DirectionsLeg> legs;
  // n points give n − 1 legs. A request with fewer than two points gives no legs but is still
  // counted.
  for (size_t i = 0; i + 1 < request.size(); ++i) legs.push_back(leg(request[i], request[i + 1]));
  return legs;
}

DirectionsLeg RoutinoDirections::leg(const razazozovu::LatLng& from, const razazozovu::LatLng& to) {
  const RouterLeg routed = router_.route({from.lat, from.lng}, {to.lat, to.lng});

  DirectionsLeg leg;
  leg.routed = routed.routed;
  if (!routed.routed) {
    ++unroutedLegs_;
    const double straight = distanceEarth(from.lat, from.lng, to.lat, to.lng);
    // An unrouted leg gets a straight two-point path and no turn score.
    leg.distance = numeric::truncateToInt64(std::round(unroutablePenalty(straight)));
    leg.path = {frame_.toLocal({from.lat, from.lng}), frame_.toLocal({to.lat, to.lng})};
    return leg;
  }
  leg.distance = numeric::truncateToInt64(std::round(routed.metres()));
  for (const RouteTurn& turn : routed.turns) leg.turnScore += turnWeight(turn.degrees);
  for (const GeoPosition& p : routed.path) leg.path.push_back(frame_.toLocal(p));
  return leg;
}

}  // namespace sim

/*
 * Answers a request by snapping each of its points to the nearest road place and routing along the
 * road graph between consecutive places, which gives n-1 legs for n points.
 */
#include "DirectionsService.hpp"

#include <cmath>

#include "razazozovu/NumericConversion.hpp"

namespace sim {

double turnScore(const std::vector<Vec2>& path) {
  double score = 0.0;
  // A path with fewer than three points has no corner and scores 0.
  for (size_t k = 1; k + 1 < path.size(); ++k) {
    score += turnWeight(turnAngleDegrees(path[k] - path[k - 1], path[k + 1] - path[k]));
  }
  return score;
}

std::vector<DirectionsLeg> DirectionsService::route(
    const std::vector<razazozovu::LatLng>& request) {
  ++requestCount_;
  std::vector<RoadPlace> places;
  places.reserve(request.size());
  for (const razazozovu::LatLng& point : request) {
    places.push_back(city_.roads.nearestPlace(city_.frame.toLocal({point.lat, point.lng})));
  }
  std::vector<DirectionsLeg> legs;
  for (size_t i = 0; i + 1 < places.size(); ++i) {
    RoadRoute road = city_.roads.route(places[i], places[i + 1]);
    DirectionsLeg leg;
    leg.routed = std::isfinite(road.length);
    // Distances are rounded to whole metres, so 152.6 m gives 153. A pair with no finite road
    // length answers -1.
    leg.distance = leg.routed ? numeric::truncateToInt64(std::round(road.length)) : -1;
    leg.turnScore = turnScore(road.path);
    leg.path = std::move(road.path);
    legs.push_back(std::move(leg));
  }
  return legs;
}

}  // namespace sim

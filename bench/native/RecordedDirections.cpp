/*
 * Keys each request on its points' exact latitude, longitude and speed. On a miss it asks the
 * simulated service and stores that request's legs. The legs of every request, cached or new, are
 * then appended to the result in request order.
 */
#include "RecordedDirections.hpp"

namespace bench {

RoutedLegs RecordedDirections::route(const std::vector<std::vector<razazozovu::LatLng>>& requests) {
  RoutedLegs all;
  for (const std::vector<razazozovu::LatLng>& request : requests) {
    RequestKey key;
    for (const razazozovu::LatLng& point : request)
      key.push_back({point.lat, point.lng, point.speed});
    // Only bit-exact inputs hit the cache, so a point that differs in any of the three values
    // becomes a new request.
    auto found = answers_.find(key);
    if (found == answers_.end()) {
      RoutedLegs legs;
      for (const sim::DirectionsLeg& leg : service_.route(request)) {
        legs.distances.push_back(leg.distance);
        legs.turnScores.push_back(leg.turnScore);
      }
      found = answers_.emplace(std::move(key), std::move(legs)).first;
    }
    all.distances.insert(all.distances.end(), found->second.distances.begin(),
                         found->second.distances.end());
    all.turnScores.insert(all.turnScores.end(), found->second.turnScores.begin(),
                          found->second.turnScores.end());
  }
  return all;
}

}  // namespace bench

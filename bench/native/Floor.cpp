/*
 * Walks the trip once, adding distanceEarth from each point to the one before it; a trip of zero
 * or one point gives 0.
 */
#include "Floor.hpp"

#include <cstddef>

#include "geo/DistanceEarth.hpp"

namespace bench {

double floorPass(const std::vector<razazozovu::RoadEventPoint>& trip) {
  double total = 0.0;
  for (size_t i = 1; i < trip.size(); ++i) {
    total += distanceEarth(trip[i - 1].lat, trip[i - 1].lng, trip[i].lat, trip[i].lng);
  }
  return total;
}

}  // namespace bench

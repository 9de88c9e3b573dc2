// A road-directions service over a simulated City, standing in for the one
// the application asks.
//
// A request is an ordered list of points (origin, waypoints, destination).
// Each point is snapped to the nearest road; between consecutive points the
// route is the shortest way along the roads. For every leg the service returns
// its road distance in whole metres and its turn score: 1 for every turn of
// 45 degrees or more, 0.5 for every slight turn of 20 to 45 degrees, counted at
// the corners between the leg's two points.
#pragma once

#include <cstdint>
#include <vector>

#include "CityGrid.hpp"
#include "LocalFrame.hpp"
#include "razazozovu/LatLng.hpp"

namespace sim {

struct DirectionsLeg {
  int64_t distance = 0;    // metres, rounded; -1 when no road joins the points
  double turnScore = 0.0;
  std::vector<Vec2> path;  // the road route, in the city's frame
};

// Turn score of a road path: 1 per corner of 45 degrees or more, 0.5 per
// corner of 20 to 45 degrees.
double turnScore(const std::vector<Vec2>& path);

class DirectionsService {
 public:
  explicit DirectionsService(const City& city) : city_(city) {}

  // One leg per pair of consecutive request points. Counts as one request.
  std::vector<DirectionsLeg> route(const std::vector<razazozovu::LatLng>& request);

  // Requests answered so far.
  int requestCount() const { return requestCount_; }

 private:
  const City& city_;
  int requestCount_ = 0;
};

}  // namespace sim

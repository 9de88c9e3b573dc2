// What the application's loop asks of a road-directions service, whichever
// map answers it: the street grid's own (DirectionsService) or a real router
// over real roads (RoutinoDirections).
//
// A request is an ordered list of points (origin, waypoints, destination);
// the answer is one leg per pair of consecutive points: its road distance in
// whole metres and its turn score, 1 for every turn of 45 degrees or more and
// 0.5 for every slight turn of 20 to 45 degrees.
#pragma once

#include <cstdint>
#include <vector>

#include "LocalFrame.hpp"
#include "razazozovu/LatLng.hpp"

namespace sim {

struct DirectionsLeg {
  int64_t distance = 0;  // metres, rounded
  double turnScore = 0.0;
  std::vector<Vec2> path;  // the road route, in the city's frame
  bool routed = true;  // false: no road joins the points; `distance` says what the service answered
};

// A turn's share of the turn score: 1 from 45 degrees, 0.5 from 20 degrees.
double turnWeight(double angleDegrees);

class RoadDirections {
 public:
  virtual ~RoadDirections() = default;

  // One leg per pair of consecutive request points. Counts as one request.
  virtual std::vector<DirectionsLeg> route(const std::vector<razazozovu::LatLng>& request) = 0;

  // Requests answered so far.
  virtual int requestCount() const = 0;
};

}  // namespace sim

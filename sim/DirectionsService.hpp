// The road-directions service of a simulated street-grid City.
//
// Each request point is snapped to the nearest road; between consecutive
// points the route is the shortest way along the roads. A leg's turn score
// counts the corners between its two points. A leg whose points no road
// joins answers distance -1.
#pragma once

#include <vector>

#include "CityGrid.hpp"
#include "LocalFrame.hpp"
#include "RoadDirections.hpp"
#include "razazozovu/LatLng.hpp"

namespace sim {

// Turn score of a road path: 1 per corner of 45 degrees or more, 0.5 per
// corner of 20 to 45 degrees.
double turnScore(const std::vector<Vec2>& path);

class DirectionsService : public RoadDirections {
 public:
  explicit DirectionsService(const City& city) : city_(city) {}

  std::vector<DirectionsLeg> route(const std::vector<razazozovu::LatLng>& request) override;
  int requestCount() const override { return requestCount_; }

 private:
  const City& city_;
  int requestCount_ = 0;
};

}  // namespace sim

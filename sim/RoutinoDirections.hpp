// The road-directions service of a real city: every leg of a request routed
// by a RoutinoRouter, one call per leg.
//
// A leg's distance is the length of the router's route geometry, rounded to
// whole metres; its turn score weighs the turns at the junctions the route
// describes (turnWeight): bends of a road between junctions are not turns.
//
// A leg the router cannot route (a point with no road near it, or no legal
// way between the points inside the map, as after a fix that steps backwards
// on a one-way road near the map's edge) answers a penalty rather than an
// error: 3 times the straight-line distance plus 2 km, the detour a real
// service would find through roads beyond the map. The library sees it as a
// leg much longer than its approximation, as it should; `routed` is false.
#pragma once

#include <vector>

#include "LocalFrame.hpp"
#include "RoadDirections.hpp"
#include "RoutinoRouter.hpp"
#include "razazozovu/LatLng.hpp"

namespace sim {

// What the service answers for a leg the router cannot route, in metres.
double unroutablePenalty(double straightLineMetres);

class RoutinoDirections : public RoadDirections {
 public:
  // Paths are given in `frame`. The router must outlive the service.
  RoutinoDirections(RoutinoRouter& router, LocalFrame frame) : router_(router), frame_(frame) {}

  std::vector<DirectionsLeg> route(const std::vector<razazozovu::LatLng>& request) override;
  int requestCount() const override { return requestCount_; }

  int unroutedLegCount() const { return unroutedLegs_; }

 private:
  DirectionsLeg leg(const razazozovu::LatLng& from, const razazozovu::LatLng& to);

  RoutinoRouter& router_;
  LocalFrame frame_;
  int requestCount_ = 0;
  int unroutedLegs_ = 0;
};

}  // namespace sim

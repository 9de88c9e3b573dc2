// A selected trip point together with its 0-based position in the trip.
//
// Selections return lists of IndexPoint ordered by index ascending. Copies
// share one private copy of the trip point (point); nothing writes through it.
// priority is 0 after construction from a point and its position, so that
// points of selections that do not rank them all compare equal; only the
// highest-priority selection assigns it. kept is set by refinement.
#pragma once

#include <cstdint>
#include <memory>

#include "razazozovu/LatLng.hpp"
#include "razazozovu/RoadEventPoint.hpp"

struct IndexPoint {
  // point is allocated once, together with its reference counts.
  IndexPoint(const razazozovu::RoadEventPoint& p, uint32_t position)
      : index(position),
        point(std::make_shared<const razazozovu::RoadEventPoint>(p)),
        latLng{p.lat, p.lng, p.speed} {}

  int32_t priority = 0;  // selection priority
  bool kept = false;     // spared once by refinement in favour of a neighbour
  uint32_t index;        // position in the trip; zero-extended when widened
  std::shared_ptr<const razazozovu::RoadEventPoint> point;
  razazozovu::LatLng latLng;  // lat, lng and speed of point
};

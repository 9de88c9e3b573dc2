// A location of a road-directions request: position and speed of a trip point.
#pragma once

namespace razazozovu {

struct LatLng {
  double lat = 0.0;    // latitude, degrees
  double lng = 0.0;    // longitude, degrees
  double speed = 0.0;  // speed at the point, metres per second
};

}  // namespace razazozovu

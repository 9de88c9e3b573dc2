// One recorded sample of a trip, as the application hands it to the library.
//
// A plain value: nothing is validated. A coordinate of exactly 0 or -1 marks a
// sample without a usable location; each algorithm that skips such samples
// applies its own test.
#pragma once

#include <cstdint>

#include "razazozovu/PointType.hpp"

namespace razazozovu {

struct RoadEventPoint {
  double lat = 0.0;                    // latitude, degrees
  double lng = 0.0;                    // longitude, degrees
  int64_t time = 0;                    // sample time, milliseconds
  double speed = 0.0;                  // speed, metres per second
  PointType mtype = PointType::EVENT;  // kind of point
};

}  // namespace razazozovu

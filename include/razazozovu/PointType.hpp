// Kind of a recorded trip point. Values match the ordinals of the Java enum.
#pragma once

#include <cstdint>

namespace razazozovu {

enum class PointType : int32_t {
  EVENT = 0,      // a driving event other than cornering (hard braking, ...)
  CORNERING = 1,  // a cornering event
  GPS_FIX = 2,    // a plain GPS location sample
};

}  // namespace razazozovu

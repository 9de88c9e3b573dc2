// Modes of transportation. Values match the ordinals of the Java enum.
//
// Only SUBWAY and PLANE carry meaning inside the library; the ACTIVITY_n
// values are motion activities the application may report, passed through.
#pragma once

#include <cstdint>

namespace razazozovu {

enum class TransportationType : int32_t {
  UNKNOWN = 0,
  ACTIVITY_1 = 1,
  ACTIVITY_2 = 2,
  SUBWAY = 3,
  ACTIVITY_4 = 4,
  ACTIVITY_5 = 5,
  ACTIVITY_6 = 6,
  PLANE = 7,
};

}  // namespace razazozovu

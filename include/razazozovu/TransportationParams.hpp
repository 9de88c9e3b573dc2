// Input of the transportation classifier besides the trip's points.
#pragma once

#include <cstdint>

#include "razazozovu/TransportationType.hpp"

namespace razazozovu {

struct TransportationParams {
  int32_t expectedGPSPointCount = 0;  // GPS fixes the trip should have had
  TransportationType transportationType = TransportationType::UNKNOWN;  // carried, not read
};

}  // namespace razazozovu

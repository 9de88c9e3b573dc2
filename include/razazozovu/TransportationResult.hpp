// One entry of the transportation classifier's answer.
#pragma once

#include "razazozovu/TransportationType.hpp"

namespace razazozovu {

struct TransportationResult {
  TransportationType type = TransportationType::UNKNOWN;
  double confidence = 0.0;  // 0 .. the minimum-confidence setting, or 1.0
};

}  // namespace razazozovu

// A simulated GPS receiver's error: a few metres, correlated from one
// simulation step (0.1 s) to the next, as a receiver's position wanders.
#pragma once

#include <cmath>

#include "LocalFrame.hpp"
#include "SimRandom.hpp"

namespace sim {

class GpsNoise {
 public:
  GpsNoise(double deviation, SimRandom& random) : deviation_(deviation), random_(random) {
    error_ = {random_.normal(0.0, deviation_), random_.normal(0.0, deviation_)};
  }
  void step() {
    constexpr double kCorrelation = 0.98;  // about 0.8 from one second to the next
    const double fresh = std::sqrt(1.0 - kCorrelation * kCorrelation) * deviation_;
    error_ = {kCorrelation * error_.x + random_.normal(0.0, fresh),
              kCorrelation * error_.y + random_.normal(0.0, fresh)};
  }
  Vec2 error() const { return error_; }

 private:
  double deviation_;
  SimRandom& random_;
  Vec2 error_;
};

}  // namespace sim

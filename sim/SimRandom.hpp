// Deterministic pseudo-random numbers for trip scenarios.
//
// xoshiro256** seeded through SplitMix64: one seed gives the same sequence on
// every platform and standard library (the std:: distributions do not, so
// none is used here). Not for anything but simulation.
#pragma once

#include <cstdint>

namespace sim {

class SimRandom {
 public:
  explicit SimRandom(uint64_t seed);

  uint64_t next();
  // Uniform in [0, 1), 53 bits.
  double uniform();
  // Uniform in [low, high).
  double uniform(double low, double high);
  // Uniform integer in [low, high]; low when high < low.
  int uniformInt(int low, int high);
  // True with probability p.
  bool chance(double p);
  // Normal deviate (Box-Muller).
  double normal(double mean, double deviation);

 private:
  uint64_t state_[4];
};

}  // namespace sim

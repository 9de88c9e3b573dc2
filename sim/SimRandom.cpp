/*
 * A seeded generator over four 64-bit words of state. Its uniform, integer, chance and normal
 * draws all build on next(), so one seed always gives the same sequence.
 */
#include "SimRandom.hpp"

#include <cmath>

namespace sim {

namespace {

uint64_t splitMix64(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ULL;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

SimRandom::SimRandom(uint64_t seed) {
  // Each state word takes the next splitMix64 output of the advancing seed.
  for (uint64_t& word : state_) word = splitMix64(seed);
}

uint64_t SimRandom::next() {
  const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotateLeft(state_[3], 45);
  return result;
}

// The top 53 bits, scaled by 2⁻⁵³, give a double in [0, 1).
double SimRandom::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double SimRandom::uniform(double low, double high) { return low + (high - low) * uniform(); }

int SimRandom::uniformInt(int low, int high) {
  if (high <= low) return low;
  // Both ends are inclusive. The span is computed in 64 bits, so the full int range does not
  // overflow.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
  return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

bool SimRandom::chance(double p) { return uniform() < p; }

double SimRandom::normal(double mean, double deviation) {
  // 1 - uniform() lies in (0, 1], so the logarithm is finite.
  const double radius = std::sqrt(-2.0 * std::log(1.0 - uniform()));
  // Each call uses two uniforms and keeps only the cosine half of the pair.
  return mean + deviation * radius * std::cos(kTwoPi * uniform());
}

}  // namespace sim

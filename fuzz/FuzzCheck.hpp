// Invariant checks of the fuzz targets: a broken invariant prints what broke
// and aborts, which libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "log/Log.hpp"
#include "razazozovu/RoadEventPoint.hpp"

#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

namespace fuzzcheck {

// Bitwise equality: NaN equals the same NaN, and 0.0 differs from -0.0.
inline bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The same trip point, bit for bit.
inline bool samePoint(const razazozovu::RoadEventPoint& a, const razazozovu::RoadEventPoint& b) {
  return sameBits(a.lat, b.lat) && sameBits(a.lng, b.lng) && a.time == b.time &&
         sameBits(a.speed, b.speed) && a.mtype == b.mtype;
}

// A log sink that reads every line (so the sanitizers check it) and drops it.
inline void quietSink(LogPriority, const char* tag, const char* text) {
  volatile size_t length = std::strlen(tag) + std::strlen(text);
  (void)length;
}

}  // namespace fuzzcheck

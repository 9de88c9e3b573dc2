// Wall-clock timing of a stretch of code inside a benchmark iteration, for
// benchmarks that time only part of each iteration (manual time) or that
// compare two passes measured side by side.
#pragma once

#include <chrono>

namespace bench {

class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  // Nanoseconds since construction or the last lap.
  double lapNanoseconds() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double, std::nano>(now - start_).count();
    start_ = now;
    return elapsed;
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace bench

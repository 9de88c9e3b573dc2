// Timing of a stretch of code inside a benchmark iteration, for benchmarks
// that time only part of each iteration (manual time) or that compare two
// passes measured side by side.
//
// It reads the calling thread's CPU time (user and system, so page faults
// count), not the wall clock: on a machine shared with other work, time spent
// descheduled would otherwise land on whichever pass happened to be running.
#pragma once

#include <time.h>

namespace bench {

class Stopwatch {
 public:
  Stopwatch() : start_(now()) {}
  // Nanoseconds of this thread's CPU time since construction or the last lap.
  double lapNanoseconds() {
    const double current = now();
    const double elapsed = current - start_;
    start_ = current;
    return elapsed;
  }

 private:
  static double now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_nsec);
  }

  double start_;
};

}  // namespace bench

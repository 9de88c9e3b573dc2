// Heap accounting for the benchmarks.
//
// The benchmark binary replaces the global allocation functions
// (tests/support/ReplacedAllocation.hpp); while an
// AllocationCounter is alive, every allocation made on the thread that created
// it adds its size to the counter (frees are not subtracted: this is what a
// call asked of the heap, not what it kept). Counters nest: a counter made
// while another is alive takes every allocation until it is destroyed, so a
// stretch can be kept off an enclosing count.
#pragma once

#include <cstddef>

namespace bench {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Bytes and allocations counted since construction.
  size_t bytes() const;
  size_t allocations() const;

 private:
  AllocationCounter* outer_;  // the counter this one suspends, if any
  size_t bytes_ = 0;
  size_t allocations_ = 0;

  friend void countAllocation(size_t bytes);
};

// Called before every allocation of the binary.
void countAllocation(size_t bytes);

}  // namespace bench

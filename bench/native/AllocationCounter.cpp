/*
 * Each thread keeps a stack of counters linked through outer_: construction pushes, destruction
 * pops, and the allocator hook adds each request to the counter on top. Counters must be destroyed
 * in reverse order of creation, because each one restores the counter it found.
 */
#include "AllocationCounter.hpp"

#include "support/ReplacedAllocation.hpp"

namespace bench {

namespace {
thread_local AllocationCounter* activeCounter = nullptr;
}  // namespace

AllocationCounter::AllocationCounter() : outer_(activeCounter) { activeCounter = this; }

AllocationCounter::~AllocationCounter() { activeCounter = outer_; }

size_t AllocationCounter::bytes() const { return bytes_; }

size_t AllocationCounter::allocations() const { return allocations_; }

void countAllocation(size_t bytes) {
  // With no counter alive on this thread, the allocation goes uncounted.
  if (activeCounter != nullptr) {
    activeCounter->bytes_ += bytes;
    ++activeCounter->allocations_;
  }
}

}  // namespace bench

bool replaced_allocation::admitAllocation(std::size_t size) noexcept {
  bench::countAllocation(size);
  return true;
}

#include "AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace bench {

namespace {
thread_local AllocationCounter* activeCounter = nullptr;
}  // namespace

AllocationCounter::AllocationCounter() : outer_(activeCounter) { activeCounter = this; }

AllocationCounter::~AllocationCounter() { activeCounter = outer_; }

size_t AllocationCounter::bytes() const { return bytes_; }

size_t AllocationCounter::allocations() const { return allocations_; }

void countAllocation(size_t bytes) {
  if (activeCounter != nullptr) {
    activeCounter->bytes_ += bytes;
    ++activeCounter->allocations_;
  }
}

}  // namespace bench

// The replaced global allocation functions. The array and nothrow forms of
// the standard library forward to these two.
void* operator new(std::size_t size) {
  bench::countAllocation(size);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

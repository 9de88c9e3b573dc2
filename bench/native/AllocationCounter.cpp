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

// The replaced global allocation functions, every form without an alignment
// argument (a sanitizer runtime provides each form itself, so none may be left
// to forward to another).
namespace {

void* allocate(std::size_t size) noexcept {
  bench::countAllocation(size);
  return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
  if (void* block = allocate(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

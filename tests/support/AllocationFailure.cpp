#include "support/AllocationFailure.hpp"

#include <cstdlib>
#include <new>

namespace allocation_failure {

namespace {

bool armed = false;
size_t allowedBeforeFailure = 0;
bool failureHappened = false;

}  // namespace

void failAfter(size_t allowed) {
  armed = true;
  allowedBeforeFailure = allowed;
  failureHappened = false;
}

void disarm() { armed = false; }

bool happened() { return failureHappened; }

// Whether this allocation is the one to fail.
bool failsNow() {
  if (!armed) return false;
  if (allowedBeforeFailure > 0) {
    --allowedBeforeFailure;
    return false;
  }
  armed = false;
  failureHappened = true;
  return true;
}

}  // namespace allocation_failure

namespace {

void* allocate(std::size_t size) noexcept {
  if (allocation_failure::failsNow()) return nullptr;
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

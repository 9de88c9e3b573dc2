/*
 * Every operator new form funnels into allocate, which asks admitAllocation before calling malloc;
 * allocateOrThrow turns a refused or failed block into std::bad_alloc, and every delete form,
 * plain, sized or nothrow, just frees.
 */
#include "support/ReplacedAllocation.hpp"

#include <cstdlib>
#include <new>

namespace {

void* allocate(std::size_t size) noexcept {
  if (!replaced_allocation::admitAllocation(size)) return nullptr;
  // A zero-byte request asks malloc for one byte, because malloc(0) may return null, which the
  // throwing forms would report as bad_alloc, while new must hand back a usable non-null pointer
  // even for size 0.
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

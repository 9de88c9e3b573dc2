// One hook in front of every global allocation of a test or benchmark binary.
//
// A binary that links ReplacedAllocation.cpp replaces every global allocation
// function without an alignment argument (a sanitizer runtime defines each
// form itself, so none may be left to forward to another) with malloc and
// free behind admitAllocation, which the binary defines once: the benchmarks
// count allocations with it, the allocation-failure tests make one fail.
#pragma once

#include <cstddef>

namespace replaced_allocation {

// Called before every allocation of size bytes (0 included); false makes it
// fail: the throwing forms throw std::bad_alloc, the nothrow forms return null.
bool admitAllocation(std::size_t size) noexcept;

}  // namespace replaced_allocation

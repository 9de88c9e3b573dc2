// Makes one chosen allocation of a test fail, to test what code does when
// memory runs out.
//
// A test binary that links AllocationFailure.cpp replaces every global
// allocation function without an alignment argument (a sanitizer runtime
// defines each form itself, so none may be left to forward to another).
// After failAfter(n), n more allocations succeed and the next one fails: the
// throwing forms throw std::bad_alloc, the nothrow forms return null. The
// failure happens once; later allocations succeed until failAfter is called
// again. Not thread-safe: arm it in single-threaded tests only.
#pragma once

#include <cstddef>

namespace allocation_failure {

// Lets allowed more allocations succeed and fails the next one.
void failAfter(size_t allowed);
// Cancels a failure that has not happened yet.
void disarm();
// Whether the failure planned by the last failAfter has happened.
bool happened();
// Called by the replaced allocation functions: whether this allocation fails.
bool failsNow();

}  // namespace allocation_failure

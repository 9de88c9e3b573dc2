// Makes one chosen allocation of a test fail, to test what code does when
// memory runs out.
//
// A test binary links razazozovu_allocation_failure with
// razazozovu_replaced_allocation (tests/support/CMakeLists.txt), so that every
// global allocation passes through failsNow. After failAfter(n), n more
// allocations succeed and the next one fails: the throwing forms throw
// std::bad_alloc, the nothrow forms return null. The failure happens once;
// later allocations succeed until failAfter is called again. Not thread-safe:
// arm it in single-threaded tests only.
#pragma once

#include <cstddef>

namespace allocation_failure {

// Lets allowed more allocations succeed and fails the next one.
void failAfter(size_t allowed);
// Cancels a failure that has not happened yet.
void disarm();
// Whether the failure planned by the last failAfter has happened.
bool happened();
// Called before every allocation: whether this one fails.
bool failsNow();

}  // namespace allocation_failure

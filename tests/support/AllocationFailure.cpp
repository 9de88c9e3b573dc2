/*
 * Three file-scope variables hold the plan. failAfter arms it and clears happened, each failsNow
 * spends one allowance until none is left, and admitAllocation refuses exactly the allocation that
 * finds none.
 */
#include "support/AllocationFailure.hpp"

#include "support/ReplacedAllocation.hpp"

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
  // Disarming here makes the failure fire only once.
  armed = false;
  failureHappened = true;
  return true;
}

}  // namespace allocation_failure

bool replaced_allocation::admitAllocation(std::size_t /*size*/) noexcept {
  return !allocation_failure::failsNow();
}

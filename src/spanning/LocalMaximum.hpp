// The most spanning points a selection keeps for n candidates, given
// pointsInRequest points per request and at most maxRequestCount chained
// requests (each request starts with the previous one's last point, so k
// requests of p points hold p*k - (k - 1) distinct points).
//
// With (10, 7): n <= 0 gives 0; 1..12 give 10; 13..22 give 19; ... 63 and more
// give 64. The result can exceed n; with maxRequestCount 1 every positive n
// gives pointsInRequest.
//
// Defined for every input: the rule is evaluated exactly (no intermediate
// overflows) and its value saturates into int32; a pointsInRequest of 0, for
// which the rule would divide by zero, gives 0. Negative configurations follow
// the rule's arithmetic and may give a negative bound.
#pragma once

#include <cstdint>

namespace spanning {

int32_t localMaximum(int32_t n, int32_t pointsInRequest, int32_t maxRequestCount);

}  // namespace spanning

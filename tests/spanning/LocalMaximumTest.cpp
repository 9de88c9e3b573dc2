#include <gtest/gtest.h>

#include <limits>

#include "spanning/LocalMaximum.hpp"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct LocalMaximumCase {
  int32_t n, pointsInRequest, maxRequestCount, expected;
};

TEST(LocalMaximum, CapacityOfChainedRequests) {
  const LocalMaximumCase cases[] = {
      // 10 points per request, at most 7 requests: each band of n gains one
      // request of 9 new points.
      {kMin, 10, 7, 0},
      {-1, 10, 7, 0},
      {0, 10, 7, 0},
      {1, 10, 7, 10},
      {12, 10, 7, 10},
      {13, 10, 7, 19},
      {22, 10, 7, 19},
      {23, 10, 7, 28},
      {32, 10, 7, 28},
      {33, 10, 7, 37},
      {42, 10, 7, 37},
      {43, 10, 7, 46},
      {52, 10, 7, 46},
      {53, 10, 7, 55},
      {62, 10, 7, 55},
      {63, 10, 7, 64},
      {70, 10, 7, 64},
      {kMax, 10, 7, 64},
      // One request: always its capacity.
      {1, 10, 1, 10},
      {9, 10, 1, 10},
      {10, 10, 1, 10},
      {11, 10, 1, 10},
      {1000, 10, 1, 10},
      {kMax, 10, 1, 10},
      {1, 3, 1, 3},
      {kMax, 3, 1, 3},
  };
  for (const LocalMaximumCase& c : cases) {
    EXPECT_EQ(spanning::localMaximum(c.n, c.pointsInRequest, c.maxRequestCount), c.expected)
        << "n=" << c.n << " p=" << c.pointsInRequest << " r=" << c.maxRequestCount;
  }
}

TEST(LocalMaximum, ExtremeConfigurationsAreDefined) {
  const LocalMaximumCase cases[] = {
      {5, 0, 7, 0},              // a request without points holds nothing
      {kMax, kMax, kMax, kMax},  // 2^32 - 3 saturates
      {kMax, 2, kMax, kMax},     // exactly int32's maximum, no intermediate overflow
      {kMax, kMin, 7, kMin},     // negative capacities saturate the other way
      {kMax, kMin, -1, kMin},
      {1, kMax, kMin, kMax},
      {100, 10, 0, 1},     // without requests the rule's arithmetic gives 1
      {100, 10, -5, -44},  // and a negative bound for negative counts
  };
  for (const LocalMaximumCase& c : cases) {
    EXPECT_EQ(spanning::localMaximum(c.n, c.pointsInRequest, c.maxRequestCount), c.expected)
        << "n=" << c.n << " p=" << c.pointsInRequest << " r=" << c.maxRequestCount;
  }
}

}  // namespace

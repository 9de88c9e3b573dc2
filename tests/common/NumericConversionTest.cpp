/*
 * Pins down numeric's conversions from floating point to integers and its saturating 32-bit
 * arithmetic, including NaN, infinities and values just past each limit. Truncation goes toward
 * zero, rounding takes exact halves away from zero, out-of-range values clamp to the nearer limit
 * and NaN gives 0. wrapToInt32 instead keeps the low 32 bits without clamping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "razazozovu/NumericConversion.hpp"

namespace {

// NaN never compares equal, so it appears only as an input; every expected value is an integer.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();

TEST(TruncateToInt64, DefinesEveryInput) {
  struct Case {
    double input;
    int64_t expected;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {166792.5, 166792},
      {NaN, 0},
      {-NaN, 0},
      {INF, I64_MAX},
      {-INF, I64_MIN},
      {1e300, I64_MAX},
      {-1e300, I64_MIN},
      {9223372036854775808.0, I64_MAX},
      {-9223372036854775808.0, I64_MIN},
      {9223372036854774784.0, 9223372036854774784LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numeric::truncateToInt64(c.input), c.expected) << "input " << c.input;
  }
}

// 2147483647.9 truncates to I32_MAX itself, while 2147483648.0 is one past it and clamps.
TEST(TruncateToInt32, DefinesEveryInput) {
  struct Case {
    double input;
    int32_t expected;
  } cases[] = {
      {2147483647.9, I32_MAX},
      {2147483648.0, I32_MAX},
      {-2147483648.9, I32_MIN},
      {-2147483649.0, I32_MIN},
      {NaN, 0},
      {INF, I32_MAX},
      {-INF, I32_MIN},
      {-7.99, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numeric::truncateToInt32(c.input), c.expected) << "input " << c.input;
  }
}

// 90.49f staying at 90 shows only exact halves move away from zero.
TEST(RoundToInt32, RoundsHalvesAwayFromZeroAndSaturates) {
  EXPECT_EQ(numeric::roundToInt32(0.5f), 1);
  EXPECT_EQ(numeric::roundToInt32(-0.5f), -1);
  EXPECT_EQ(numeric::roundToInt32(90.49f), 90);
  EXPECT_EQ(numeric::roundToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(numeric::roundToInt32(3e9f), I32_MAX);
  EXPECT_EQ(numeric::roundToInt32(-std::numeric_limits<float>::infinity()), I32_MIN);
}

TEST(SaturatingAdd, StopsAtTheLimits) {
  EXPECT_EQ(numeric::saturatingAdd(2, 3), 5);
  EXPECT_EQ(numeric::saturatingAdd(I32_MAX, 1), I32_MAX);
  EXPECT_EQ(numeric::saturatingAdd(I32_MIN, -1), I32_MIN);
  // The true sum, -1, is in range, so nothing saturates.
  EXPECT_EQ(numeric::saturatingAdd(I32_MAX, I32_MIN), -1);
}

TEST(SaturatingMultiply, StopsAtTheLimits) {
  EXPECT_EQ(numeric::saturatingMultiply(10, 7), 70);
  EXPECT_EQ(numeric::saturatingMultiply(-10, 7), -70);
  EXPECT_EQ(numeric::saturatingMultiply(I32_MAX, 2), I32_MAX);
  // The true product, 2^31, is one past I32_MAX.
  EXPECT_EQ(numeric::saturatingMultiply(I32_MIN, -1), I32_MAX);
  EXPECT_EQ(numeric::saturatingMultiply(I32_MAX, -2), I32_MIN);
}

TEST(SaturateToInt32, ClampsIntoRange) {
  EXPECT_EQ(numeric::saturateToInt32(-5), -5);
  EXPECT_EQ(numeric::saturateToInt32(int64_t{I32_MAX} + 1), I32_MAX);
  EXPECT_EQ(numeric::saturateToInt32(I64_MIN), I32_MIN);
}

// I64_MIN's low 32 bits are all zero, giving 0; I64_MAX's are all ones, giving -1; -(2^31)-1
// leaves 0x7FFFFFFF, giving I32_MAX.
TEST(WrapToInt32, KeepsTheLow32BitsAsTwosComplement) {
  struct Case {
    int64_t input;
    int32_t expected;
  } cases[] = {
      {0, 0},
      {-1, -1},
      {I32_MAX, I32_MAX},
      {int64_t{1} << 31, I32_MIN},
      {(int64_t{1} << 32) + 5, 5},
      {I64_MIN, 0},
      {I64_MAX, -1},
      {-(int64_t{1} << 31) - 1, I32_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numeric::wrapToInt32(c.input), c.expected) << "input " << c.input;
  }
}

}  // namespace

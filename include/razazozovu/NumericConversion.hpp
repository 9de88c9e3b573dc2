// Total conversions from floating point to integers.
//
// A plain cast of NaN or of a value outside the target's range is undefined
// behaviour in C++. These functions define every case instead:
//  - NaN gives 0;
//  - values beyond the target's range saturate at its minimum or maximum;
//  - everything else truncates toward zero (or, for roundToInt32, rounds
//    halves away from zero, as roundf does).
// Use them for every floating-to-integer conversion in the library and its
// tools.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace numeric {

// Truncates x toward zero into the integer type Int, saturating; NaN gives 0.
template <typename Int, typename Float>
constexpr Int truncateSaturating(Float x) {
  static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>, "signed integers only");
  static_assert(std::is_floating_point_v<Float>, "floating-point input only");
  // NaN, the one value unequal to itself (std::isnan is not constexpr).
  if (x != x) return 0;  // NOLINT(misc-redundant-expression)
  // -2^(bits-1) is exact in every floating type; 2^(bits-1) is the first value
  // above the range.
  constexpr Float lowest = static_cast<Float>(std::numeric_limits<Int>::min());
  constexpr Float aboveHighest = -lowest;
  if (x >= aboveHighest) return std::numeric_limits<Int>::max();
  if (x <= lowest) return std::numeric_limits<Int>::min();
  return static_cast<Int>(x);
}

inline int64_t truncateToInt64(double x) { return truncateSaturating<int64_t>(x); }
inline int32_t truncateToInt32(double x) { return truncateSaturating<int32_t>(x); }

// roundf (halves away from zero), then saturating into int32; NaN gives 0.
inline int32_t roundToInt32(float x) { return truncateSaturating<int32_t>(std::roundf(x)); }

// a + b for signed 32-bit counters, saturating instead of overflowing.
constexpr int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// a * b for signed 32-bit counts, saturating instead of overflowing.
constexpr int32_t saturatingMultiply(int32_t a, int32_t b) {
  const int64_t product = static_cast<int64_t>(a) * static_cast<int64_t>(b);
  if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (product < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(product);
}

// v clamped into the range of int32.
constexpr int32_t saturateToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The low 32 bits of v read as a signed 32-bit value (two's complement), as a
// 32-bit register holds it: 2^31 gives -2^31, 2^32 + 5 gives 5.
constexpr int32_t wrapToInt32(int64_t v) {
  const uint32_t low = static_cast<uint32_t>(v);  // modulo 2^32
  if (low <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
    return static_cast<int32_t>(low);
  }
  return static_cast<int32_t>(static_cast<int64_t>(low) - (int64_t{1} << 32));
}

}  // namespace numeric

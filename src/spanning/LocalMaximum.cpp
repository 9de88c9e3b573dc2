#include "spanning/LocalMaximum.hpp"

#include <algorithm>
#include <limits>

namespace spanning {

int32_t localMaximum(int32_t n, int32_t pointsInRequest, int32_t maxRequestCount) {
  if (n <= 0 || pointsInRequest == 0) return 0;
  // 64-bit intermediates hold every value the rule can reach for 32-bit inputs
  // (|p * (e + 1)| < 2^63), so the rule is evaluated exactly and only the
  // result saturates.
  const int64_t p = pointsInRequest;
  const int64_t r = maxRequestCount;
  const int64_t d = p - r;
  const int64_t q = (n - std::min<int64_t>(d, 0)) / p;
  int64_t e = 0;
  if (q <= 0) {
    e = 1;
  } else if (q < r) {
    e = q;
  } else {
    e = r - 1;
  }
  const int64_t result = n < p * e + std::max<int64_t>(d, 0) ? p * e - e + 1 : p * (e + 1) - e;
  return static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace spanning

// Reads a fuzzer's bytes as the values of a sequence of operations.
//
// Wraps LLVM's FuzzedDataProvider and adds the values the library must
// survive: doubles of every kind (NaN, infinities, subnormals, the exact
// invalid-coordinate markers 0 and -1, raw bit patterns) and integers biased
// toward the limits, zero and small counts. When the bytes run out every read
// gives zero, so an operation loop ends on its own.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "razazozovu/PointType.hpp"
#include "razazozovu/RoadEventPoint.hpp"

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : provider_(data, size) {}

  bool empty() { return provider_.remaining_bytes() == 0; }

  // An operation code in [0, count).
  int op(int count) { return provider_.ConsumeIntegralInRange<int>(0, count - 1); }

  bool flag() { return provider_.ConsumeBool(); }

  // A count in [0, max], small values most likely.
  size_t count(size_t max) {
    const size_t limit = provider_.ConsumeBool() ? (max < 16 ? max : 16) : max;
    return provider_.ConsumeIntegralInRange<size_t>(0, limit);
  }

  // Any double: special values, small whole numbers, values near a typical
  // coordinate, or raw bits (every NaN payload and subnormal included).
  double anyDouble() {
    static constexpr double kSpecial[] = {0.0,
                                          -0.0,
                                          -1.0,
                                          1.0,
                                          0.5,
                                          1e-300,
                                          std::numeric_limits<double>::denorm_min(),
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::lowest(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          9.2233720368547758e18,  // 2^63: first double past int64
                                          -9.2233720368547758e18,
                                          2147483648.0,  // 2^31: first double past int32
                                          180.0,
                                          -90.0};
    switch (provider_.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        return provider_.PickValueInArray(kSpecial);
      case 1:
        return static_cast<double>(provider_.ConsumeIntegralInRange<int32_t>(-2000, 2000));
      case 2:
        return 40.0 + provider_.ConsumeIntegralInRange<int32_t>(-100000, 100000) * 1e-5;
      default: {
        const uint64_t bits = provider_.ConsumeIntegral<uint64_t>();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
      }
    }
  }

  // A double that is usually finite and moderate (a coefficient, a speed).
  double moderateDouble() {
    if (provider_.ConsumeIntegralInRange<int>(0, 7) == 0) return anyDouble();
    return provider_.ConsumeIntegralInRange<int32_t>(-1000, 100000) * 0.01;
  }

  // Any int32, the limits, zero and small values most likely.
  int32_t anyInt32() {
    switch (provider_.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {
        static constexpr int32_t kSpecial[] = {
            0, 1, -1, 2, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
        return provider_.PickValueInArray(kSpecial);
      }
      case 1:
        return provider_.ConsumeIntegralInRange<int32_t>(-16, 100);
      default:
        return provider_.ConsumeIntegral<int32_t>();
    }
  }

  // Any int64, the limits, zero and small values most likely.
  int64_t anyInt64() {
    switch (provider_.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {
        static constexpr int64_t kSpecial[] = {0,
                                               1,
                                               -1,
                                               std::numeric_limits<int64_t>::max(),
                                               std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int32_t>::max(),
                                               std::numeric_limits<int32_t>::min()};
        return provider_.PickValueInArray(kSpecial);
      }
      case 1:
        return provider_.ConsumeIntegralInRange<int64_t>(-1000, 1000000);
      default:
        return provider_.ConsumeIntegral<int64_t>();
    }
  }

  // One of the three point types, or now and then any other value: native
  // callers can pass any int32 as a PointType.
  razazozovu::PointType pointType() {
    if (provider_.ConsumeIntegralInRange<int>(0, 15) == 0) {
      return static_cast<razazozovu::PointType>(anyInt32());
    }
    return static_cast<razazozovu::PointType>(provider_.ConsumeIntegralInRange<int32_t>(0, 2));
  }

  razazozovu::RoadEventPoint anyPoint() {
    razazozovu::RoadEventPoint point;
    point.lat = anyDouble();
    point.lng = anyDouble();
    point.time = anyInt64();
    point.speed = anyDouble();
    point.mtype = pointType();
    return point;
  }

  // A trip of at most maxPoints points, built by a few operations so that
  // short inputs reach long trips: single points of any kind, straight runs
  // of plausible points (a start, a step, a speed and a type pattern),
  // repeats of the last point and invalid points.
  std::vector<razazozovu::RoadEventPoint> trip(size_t maxPoints) {
    std::vector<razazozovu::RoadEventPoint> points;
    const size_t steps = count(24);
    for (size_t s = 0; s < steps && points.size() < maxPoints; ++s) {
      switch (op(4)) {
        case 0:
          points.push_back(anyPoint());
          break;
        case 1: {
          const size_t length = count(maxPoints - points.size());
          razazozovu::RoadEventPoint point;
          point.lat = 40.0 + provider_.ConsumeIntegralInRange<int32_t>(-2000, 2000) * 1e-3;
          point.lng = -74.0 + provider_.ConsumeIntegralInRange<int32_t>(-2000, 2000) * 1e-3;
          point.time = provider_.ConsumeIntegralInRange<int64_t>(0, 1700000000000);
          const double latStep = provider_.ConsumeIntegralInRange<int32_t>(-300, 300) * 1e-5;
          const double lngStep = provider_.ConsumeIntegralInRange<int32_t>(-300, 300) * 1e-5;
          const int64_t timeStep = provider_.ConsumeIntegralInRange<int64_t>(-1000, 60000);
          point.speed = provider_.ConsumeIntegralInRange<int32_t>(-10, 400) * 0.25;
          const uint8_t typePattern = provider_.ConsumeIntegral<uint8_t>();
          for (size_t k = 0; k < length; ++k) {
            point.mtype = static_cast<razazozovu::PointType>((typePattern >> (2 * (k % 4))) % 3);
            points.push_back(point);
            point.lat += latStep;
            point.lng += lngStep;
            point.time += timeStep;
          }
          break;
        }
        case 2: {
          if (points.empty()) break;
          const razazozovu::RoadEventPoint last = points.back();
          const size_t repeats = count(maxPoints - points.size());
          points.insert(points.end(), repeats, last);
          break;
        }
        default: {
          razazozovu::RoadEventPoint point = anyPoint();
          static constexpr double kInvalid[] = {0.0, -1.0};
          if (flag()) {
            point.lat = provider_.PickValueInArray(kInvalid);
          } else {
            point.lng = provider_.PickValueInArray(kInvalid);
          }
          points.push_back(point);
          break;
        }
      }
    }
    return points;
  }

  template <typename T, typename Make>
  std::vector<T> list(size_t maxCount, Make&& make) {
    std::vector<T> values(count(maxCount));
    for (T& value : values) value = make();
    return values;
  }

 private:
  FuzzedDataProvider provider_;
};

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "geo/DistanceEarth.hpp"

namespace {

TEST(DegreeRadianConversion, HalfTurnIsPi) {
  EXPECT_EQ(deg2rad(180.0), 3.141592653589793);
  EXPECT_EQ(deg2rad(-90.0), -3.141592653589793 / 2.0);
  EXPECT_EQ(rad2deg(3.141592653589793), 180.0);
  EXPECT_EQ(rad2deg(deg2rad(0.0)), 0.0);
}

TEST(DistanceEarth, ExactFiguresOnEquatorAndMeridian) {
  struct Case {
    double lat1, lng1, lat2, lng2, metres;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 111194.92664455874},   // one degree of longitude on the equator
      {0, 0, 1, 0, 111194.92664455874},   // one degree of latitude
      {0, 0, 0, 180, 20015086.79602057},  // half a great circle
      {47.5, 19.04, 47.5, 19.04, 0.0},    // one position
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.lat1 << "," << c.lng1 << " -> " << c.lat2 << "," << c.lng2);
    EXPECT_EQ(distanceEarth(c.lat1, c.lng1, c.lat2, c.lng2), c.metres);
    EXPECT_EQ(distanceEarth(c.lat2, c.lng2, c.lat1, c.lng1), c.metres);
  }
}

TEST(DistanceEarth, NotANumberPropagates) {
  EXPECT_TRUE(std::isnan(distanceEarth(std::nan(""), 0, 1, 1)));
}

uint64_t bitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Prepared positions give distanceEarth's very bits: over every consecutive
// pair of a random trip of a million points (steps of metres to hundreds of
// kilometres, anywhere on the globe, poles and antimeridian included), and
// for non-numbers.
TEST(DistanceEarth, PreparedPositionsGiveTheSameBits) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> anyLat(-90.0, 90.0);
  std::uniform_real_distribution<double> anyLng(-180.0, 180.0);
  std::uniform_int_distribution<int> stepScale(0, 6);
  std::normal_distribution<double> step(0.0, 1.0);
  constexpr size_t kPoints = 1000000;
  std::vector<double> lats(kPoints);
  std::vector<double> lngs(kPoints);
  double lat = anyLat(random);
  double lng = anyLng(random);
  for (size_t i = 0; i < kPoints; ++i) {
    if (i % 10000 == 0) {  // a new start now and then, somewhere else
      lat = anyLat(random);
      lng = anyLng(random);
    }
    const double scale = std::pow(10.0, -stepScale(random));  // 1 to 1e-6 degrees
    lat = std::clamp(lat + scale * step(random), -90.0, 90.0);
    lng = std::remainder(lng + scale * step(random), 360.0);
    lats[i] = lat;
    lngs[i] = lng;
  }
  size_t differing = 0;
  GreatCirclePosition previous = greatCirclePosition(lats[0], lngs[0]);
  for (size_t i = 1; i < kPoints; ++i) {
    const GreatCirclePosition current = greatCirclePosition(lats[i], lngs[i]);
    const double expected = distanceEarth(lats[i - 1], lngs[i - 1], lats[i], lngs[i]);
    if (bitsOf(distanceEarth(previous, current)) != bitsOf(expected)) ++differing;
    previous = current;
  }
  EXPECT_EQ(differing, 0u);

  const GreatCirclePosition nan = greatCirclePosition(std::nan(""), 0.0);
  EXPECT_TRUE(std::isnan(distanceEarth(nan, greatCirclePosition(1.0, 1.0))));
  EXPECT_EQ(distanceEarth(greatCirclePosition(0, 0), greatCirclePosition(0, 180)),
            20015086.79602057);
}

}  // namespace

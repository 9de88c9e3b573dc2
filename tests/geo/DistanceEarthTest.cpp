#include "geo/DistanceEarth.hpp"

#include <gtest/gtest.h>

#include <cmath>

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
    SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.lng1 << " -> " << c.lat2 << "," << c.lng2);
    EXPECT_EQ(distanceEarth(c.lat1, c.lng1, c.lat2, c.lng2), c.metres);
    EXPECT_EQ(distanceEarth(c.lat2, c.lng2, c.lat1, c.lng1), c.metres);
  }
}

TEST(DistanceEarth, NotANumberPropagates) {
  EXPECT_TRUE(std::isnan(distanceEarth(std::nan(""), 0, 1, 1)));
}

}  // namespace

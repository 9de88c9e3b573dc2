// Checks distanceEarth against GeographicLib's geodesic on a sphere of the same
// radius: an independent implementation of the great-circle distance.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cstdint>
#include <iostream>
#include <random>

#include "geo/DistanceEarth.hpp"

namespace {

constexpr double kEarthRadiusMetres = 6371000.0;
constexpr uint64_t kSeed = 20240611;

TEST(DistanceEarthGeodesic, AgreesWithGeographicLibOnSphere) {
  std::cout << "random seed " << kSeed << '\n';
  std::mt19937_64 random(kSeed);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9);
  std::uniform_real_distribution<double> longitude(-180.0, 180.0);
  std::uniform_real_distribution<double> nearby(-0.05, 0.05);
  const GeographicLib::Geodesic sphere(kEarthRadiusMetres, 0.0);

  int compared = 0;
  for (int i = 0; i < 400; ++i) {
    const double lat1 = latitude(random);
    const double lng1 = longitude(random);
    // Every other pair is a few kilometres apart, like consecutive trip points.
    const bool local = i % 2 == 1;
    const double lat2 = local ? lat1 + nearby(random) : latitude(random);
    const double lng2 = local ? lng1 + nearby(random) : longitude(random);
    double geodesicMetres = 0.0;
    sphere.Inverse(lat1, lng1, lat2, lng2, geodesicMetres);
    // The haversine loses precision near antipodes; compare away from them.
    if (geodesicMetres > 19000000.0) continue;
    ++compared;
    EXPECT_NEAR(distanceEarth(lat1, lng1, lat2, lng2), geodesicMetres, 1e-5)
        << lat1 << "," << lng1 << " -> " << lat2 << "," << lng2;
  }
  EXPECT_GT(compared, 300);
}

}  // namespace

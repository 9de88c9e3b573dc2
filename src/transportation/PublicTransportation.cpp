#include "transportation/PublicTransportation.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

#include "geo/DistanceEarth.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TransportationParams;
using razazozovu::TransportationResult;
using razazozovu::TransportationType;
using razazozovu::ZudediZaradSettings;

namespace {

// Fewer points give no evidence at all.
constexpr size_t kMinPointsForEvidence = 4;
// Shares of the minimum-confidence setting.
constexpr double kPartialFixesWeight = 0.4;
constexpr double kSubwayOrPlaneWeight = 0.6;
constexpr double kMotionActivityConfidence = 1.0;

struct SubwayCity {
  double lat;  // degrees
  double lng;  // degrees
};

// Centres of the metropolitan areas with a subway, scanned in this order.
constexpr std::array<SubwayCity, 11> kSubwayCities{{
    {33.755, -84.39},          // Atlanta
    {39.283333, -76.533333},   // Baltimore
    {42.358055, -71.063611},   // Boston
    {41.836944, -87.684722},   // Chicago
    {41.482222, -81.669722},   // Cleveland
    {34.05, -118.25},          // Los Angeles
    {25.775277, -80.208888},   // Miami
    {40.712777, -74.005833},   // New York
    {39.95, -75.166666},       // Philadelphia
    {37.783333, -122.416666},  // San Francisco
    {38.904722, -77.016388},   // Washington
}};

bool isGpsFix(const RoadEventPoint& p) { return p.mtype == PointType::GPS_FIX; }

// Only the mixed markers (-1, 0) and (0, -1) make a position unusable.
bool isUsablePosition(const RoadEventPoint& p) {
  return (p.lat != -1.0 && p.lng != -1.0) || (p.lat != 0.0 && p.lng != 0.0);
}

}  // namespace

std::shared_ptr<razazozovu::TransportationClassifierInterface>
razazozovu::TransportationClassifierInterface::get() {
  return std::make_shared<PublicTransportation>(PublicTransportation::getInstance());
}

PublicTransportation& PublicTransportation::getInstance() {
  static PublicTransportation instance;
  return instance;
}

std::vector<TransportationResult> PublicTransportation::classify(
    const std::vector<RoadEventPoint>& points, const TransportationParams& params) {
  const double scale = ZudediZaradSettings::getMinConfidenceThreshold();
  double subwayConfidence = 0.0;
  double planeConfidence = 0.0;
  if (points.size() >= kMinPointsForEvidence && params.expectedGPSPointCount > 0) {
    const double partial =
        hasPartialGPSFixes(points, params) ? kPartialFixesWeight * scale + 0.0 : 0.0;
    subwayConfidence = isSubway(points) ? kSubwayOrPlaneWeight * scale + partial : partial;
    planeConfidence = isPlane(points) ? kSubwayOrPlaneWeight * scale + partial : partial;
  }
  return {
      {TransportationType::SUBWAY, subwayConfidence},
      {TransportationType::PLANE, planeConfidence},
      {ZudediZaradSettings::getMotionActivity(), kMotionActivityConfidence},
  };
}

bool PublicTransportation::hasPartialGPSFixes(const std::vector<RoadEventPoint>& points,
                                              const TransportationParams& params) const {
  const int32_t expected = params.expectedGPSPointCount;
  if (expected <= 0) return false;
  size_t fixes = 0;
  for (const RoadEventPoint& p : points) {
    if (isGpsFix(p)) ++fixes;
  }
  constexpr int32_t MAX_COUNT = std::numeric_limits<int32_t>::max();
  const int32_t count =
      fixes < static_cast<size_t>(MAX_COUNT) ? static_cast<int32_t>(fixes) : MAX_COUNT;
  // Whole-number share first, then percent: q is 0 below the expected count.
  const int32_t share = count / expected;
  return static_cast<int64_t>(share) * 100 < ZudediZaradSettings::getPartialGPSPointsPercentage();
}

bool PublicTransportation::isSubway(const std::vector<RoadEventPoint>& points) const {
  const int64_t threshold = ZudediZaradSettings::getSubwayDistanceThreshold();
  for (const SubwayCity& city : kSubwayCities) {
    if (getDistance(city.lat, city.lng, points) < threshold) return true;
  }
  return false;
}

bool PublicTransportation::isPlane(const std::vector<RoadEventPoint>& points) const {
  const auto speedThreshold = static_cast<double>(ZudediZaradSettings::getPlaneSpeedThreshold());
  const int64_t runNeeded = ZudediZaradSettings::getPlaneHighSpeedPointsCount();
  int64_t run = 0;
  for (const RoadEventPoint& p : points) {
    if (isGpsFix(p)) {
      // A NaN speed fails the comparison and ends the run.
      run = p.speed >= speedThreshold ? run + 1 : 0;
    }
    if (run >= runNeeded) return true;
  }
  return false;
}

int64_t PublicTransportation::getDistance(double lat, double lng,
                                          const std::vector<RoadEventPoint>& points) const {
  for (const RoadEventPoint& p : points) {
    if (!isUsablePosition(p)) continue;
    const double metres = distanceEarth(lat, lng, p.lat, p.lng);
    // A position that cannot be measured (NaN) is as far as no position at
    // all: it must never place a trip next to a subway city.
    return std::isnan(metres) ? std::numeric_limits<int64_t>::max()
                              : numeric::truncateToInt64(metres);
  }
  return std::numeric_limits<int64_t>::max();
}

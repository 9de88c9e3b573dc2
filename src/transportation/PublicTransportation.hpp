// The transportation classifier: how much a trip looks like a subway ride and
// like a flight.
//
// Three tests make the evidence: fewer GPS fixes than expected (partial
// fixes), a trip that starts near one of eleven metropolitan centres (subway)
// and a run of GPS fixes at aircraft speed (plane). classify turns them into
// confidences scaled by ZudediZaradSettings::getMinConfidenceThreshold, so a
// confidence reaches that value only when the partial-fix test agrees with the
// subway or plane test. Positions are degrees, distances metres, speeds m/s.
//
// Stateless: every answer depends only on the arguments, the settings and a
// fixed list of centres, so it may be called from any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/TransportationParams.hpp"
#include "razazozovu/TransportationResult.hpp"

class RAZAZOZOVU_EXPORT PublicTransportation
    : public razazozovu::TransportationClassifierInterface {
 public:
  // [(SUBWAY, c), (PLANE, c), (getMotionActivity, 1.0)]. Trips of fewer than
  // 4 points and non-positive expected counts give confidence 0 for both.
  std::vector<razazozovu::TransportationResult> classify(
      const std::vector<razazozovu::RoadEventPoint>& points,
      const razazozovu::TransportationParams& params) override;

  // Whether the GPS_FIX points, as a whole-number share of the expected count
  // (count / expected, truncated) times 100, stay below
  // getPartialGPSPointsPercentage. False for an expected count of 0 or less.
  bool hasPartialGPSFixes(const std::vector<razazozovu::RoadEventPoint>& points,
                          const razazozovu::TransportationParams& params) const;
  // Whether the trip's first usable point lies closer than
  // getSubwayDistanceThreshold (whole metres) to one of the centres.
  bool isSubway(const std::vector<razazozovu::RoadEventPoint>& points) const;
  // Whether getPlaneHighSpeedPointsCount GPS_FIX points in a row reach
  // getPlaneSpeedThreshold; other point types do not break the run.
  bool isPlane(const std::vector<razazozovu::RoadEventPoint>& points) const;
  // Great-circle distance in metres, truncated, from (lat, lng) to the trip's
  // first usable point, or INT64_MAX when there is none. Only (-1, 0) and
  // (0, -1) are unusable positions.
  int64_t getDistance(double lat, double lng,
                      const std::vector<razazozovu::RoadEventPoint>& points) const;

  // The process-wide instance, created on first use (thread-safe).
  static PublicTransportation& getInstance();
};

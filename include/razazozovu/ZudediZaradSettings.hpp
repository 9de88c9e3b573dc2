// Process-wide settings of the transportation classifier.
//
// Same rules as TripDirectionSettings: defaults at load, never persisted,
// stored unchanged, read at every use, not synchronised.
#pragma once

#include <cstdint>

#include "razazozovu/Export.hpp"
#include "razazozovu/TransportationType.hpp"

namespace razazozovu {

class RAZAZOZOVU_EXPORT ZudediZaradSettings {
 public:
  ZudediZaradSettings() = delete;

  // Percent of the expected GPS fixes below which fixes count as partial. Default 70.
  static int32_t getPartialGPSPointsPercentage();
  static void setPartialGPSPointsPercentage(int32_t value);
  // Kept for the application; no algorithm reads it. Default 210.
  static int32_t getGPSFixInterval();
  static void setGPSFixInterval(int32_t value);
  // A trip starting closer than this (metres) to a subway city may be a subway ride. Default 30000.
  static int64_t getSubwayDistanceThreshold();
  static void setSubwayDistanceThreshold(int64_t value);
  // The application's own motion-activity reading, echoed by the classifier. Default UNKNOWN.
  static TransportationType getMotionActivity();
  static void setMotionActivity(TransportationType value);
  // GPS fixes at or above this speed (m/s) count toward a flight. Default 75.
  static int64_t getPlaneSpeedThreshold();
  static void setPlaneSpeedThreshold(int64_t value);
  // Consecutive fast GPS fixes that make a flight. Default 3.
  static int64_t getPlaneHighSpeedPointsCount();
  static void setPlaneHighSpeedPointsCount(int64_t value);
  // Scale of every confidence. Default 0.8.
  static double getMinConfidenceThreshold();
  static void setMinConfidenceThreshold(double value);
};

}  // namespace razazozovu

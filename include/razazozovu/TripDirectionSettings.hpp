// Process-wide settings of the trip-directions pipeline.
//
// Every value starts at its default when the library loads and is never
// persisted. Setters validate nothing: zero, negative or huge values are
// stored and used as given. Algorithms read a setting through its getter each
// time they need it, so a change takes effect at the next read. Settings are
// not synchronised: change them between computations.
#pragma once

#include <cstdint>

#include "razazozovu/Export.hpp"

namespace razazozovu {

class RAZAZOZOVU_EXPORT TripDirectionSettings {
 public:
  TripDirectionSettings() = delete;

  // Extra log lines of the highest-priority selection. Default false.
  static bool isDebugMode();
  static void setDebugMode(bool value);
  // Factor on the great-circle distance of a leg. Default 1.5.
  static double getCoordDistanceCoef();
  static void setCoordDistanceCoef(double value);
  // A road leg longer than this times its approximation is a detour. Default 1.6.
  static double getSignificantlyBigCoef();
  static void setSignificantlyBigCoef(double value);
  // Speeds below this (m/s) are not averaged. Default 1.0.
  static double getMinSpeed();
  static void setMinSpeed(double value);
  // getCoordDistanceCoef for legs ending just after a cornering point. Default 1.8.
  static double getCorneringCoordDistanceCoef();
  static void setCorneringCoordDistanceCoef(double value);
  // getSignificantlyBigCoef for legs ending just after a cornering point. Default 1.75.
  static double getCorneringSignificantlyBigCoef();
  static void setCorneringSignificantlyBigCoef(double value);
  // Points kept or favoured at each end of a trip. Default 12.
  static int32_t getEdgePriorityPointsCount();
  static void setEdgePriorityPointsCount(int32_t value);
  // Most road-directions requests per trip. Default 7.
  static int32_t getMaxRequestCount();
  static void setMaxRequestCount(int32_t value);
  // A leg with a lower turn score counts as straight. Default 1.5.
  static double getStraightRoadMaxTurnScore();
  static void setStraightRoadMaxTurnScore(double value);
  // Kept for the application; no algorithm reads it. Default 4.0.
  static double getSignificantlyBigTurnsScore();
  static void setSignificantlyBigTurnsScore(double value);
  // Turn-score difference (times 1.5) below which both points of a leg go. Default 0.5.
  static double getSlightTurnFactor();
  static void setSlightTurnFactor(double value);
  // How many trip points back a cornering event is looked for. Default 2.
  static int32_t getCorneringPointCount();
  static void setCorneringPointCount(int32_t value);
};

}  // namespace razazozovu

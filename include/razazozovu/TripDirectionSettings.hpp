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

  // Cleaning of a trip's GPS fixes before its important points are chosen
  // (each part off by default). A dropped fix is never an important point; every
  // index the facade reports stays a position in the trip as given.
  //
  // Bursts: a run of up to getBurstMaxFixes fixes is dropped when the fixes
  // just before and after it agree and every fix of the run lies more than
  // getBurstOffsetMetres from where the reported speeds place it between them.
  static bool isBurstCleaning();
  static void setBurstCleaning(bool value);
  // Longest run of fixes dropped as one burst. Default 10 (values above 50 count as 50).
  static int32_t getBurstMaxFixes();
  static void setBurstMaxFixes(int32_t value);
  // Metres off its place between the agreeing neighbours beyond which a fix
  // belongs to a burst. Default 15.
  static double getBurstOffsetMetres();
  static void setBurstOffsetMetres(double value);
  // Two fixes agree when their distance differs from the distance their
  // reported speeds give by at most getNeighbourAgreementMetres plus
  // getNeighbourAgreementFraction of that distance. Defaults 8 m and 0.1: the
  // distance over a bend is shorter than the one the speeds give, and 8 m
  // lets the fixes around a burst agree through the bends a car takes slowly.
  static double getNeighbourAgreementMetres();
  static void setNeighbourAgreementMetres(double value);
  static double getNeighbourAgreementFraction();
  static void setNeighbourAgreementFraction(double value);
  // Speed spikes: a fix is dropped when the speeds implied from the previous
  // kept fix to it and from it to the next fix both exceed
  // max(getSpeedCleaningFactor x its reported speed, getSpeedCleaningMinSpeed)
  // while those two neighbours agree.
  static bool isSpeedCleaning();
  static void setSpeedCleaning(bool value);
  // Default 2.
  static double getSpeedCleaningFactor();
  static void setSpeedCleaningFactor(double value);
  // m/s. Default 15.
  static double getSpeedCleaningMinSpeed();
  static void setSpeedCleaningMinSpeed(double value);
  // Stop drift: while the reported speed stays below getStopDriftMaxSpeed for
  // at least getStopDriftMinFixes fixes, the fixes farther than
  // getStopDriftRadius from the stop's first fix are dropped (never leaving a
  // stop with a single fix).
  static bool isStopDriftCleaning();
  static void setStopDriftCleaning(bool value);
  // m/s. Default 1.
  static double getStopDriftMaxSpeed();
  static void setStopDriftMaxSpeed(double value);
  // Default 3.
  static int32_t getStopDriftMinFixes();
  static void setStopDriftMinFixes(int32_t value);
  // Metres. Default 15: the noise of a clean stop rarely reaches that far (at
  // 10 or 12 m it now and then does, and the trip's route changes), while
  // drift wanders up to tens of metres.
  static double getStopDriftRadius();
  static void setStopDriftRadius(double value);
};

}  // namespace razazozovu

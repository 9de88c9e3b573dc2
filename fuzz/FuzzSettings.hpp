// Process-wide settings under fuzzing: every input starts from the defaults
// and may change any setting to any value between its operations.
#pragma once

#include <cstdint>

#include "FuzzInput.hpp"
#include "razazozovu/TransportationType.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

namespace fuzzsettings {

using razazozovu::TripDirectionSettings;
using razazozovu::ZudediZaradSettings;

// The settings as the library loaded them.
struct Defaults {
  // Each default member initializer calls its getter when a Defaults is built, so an instance is a
  // snapshot of whatever values are in force at that moment. Nothing here ties it to load time;
  // that holds only because it is built before any input changes a setting.
  bool debugMode = TripDirectionSettings::isDebugMode();
  double coordDistanceCoef = TripDirectionSettings::getCoordDistanceCoef();
  double significantlyBigCoef = TripDirectionSettings::getSignificantlyBigCoef();
  double minSpeed = TripDirectionSettings::getMinSpeed();
  double corneringCoordDistanceCoef = TripDirectionSettings::getCorneringCoordDistanceCoef();
  double corneringSignificantlyBigCoef = TripDirectionSettings::getCorneringSignificantlyBigCoef();
  int32_t edgePriorityPointsCount = TripDirectionSettings::getEdgePriorityPointsCount();
  int32_t maxRequestCount = TripDirectionSettings::getMaxRequestCount();
  double straightRoadMaxTurnScore = TripDirectionSettings::getStraightRoadMaxTurnScore();
  double significantlyBigTurnsScore = TripDirectionSettings::getSignificantlyBigTurnsScore();
  double slightTurnFactor = TripDirectionSettings::getSlightTurnFactor();
  int32_t corneringPointCount = TripDirectionSettings::getCorneringPointCount();
  bool burstCleaning = TripDirectionSettings::isBurstCleaning();
  int32_t burstMaxFixes = TripDirectionSettings::getBurstMaxFixes();
  double burstOffsetMetres = TripDirectionSettings::getBurstOffsetMetres();
  double neighbourAgreementMetres = TripDirectionSettings::getNeighbourAgreementMetres();
  double neighbourAgreementFraction = TripDirectionSettings::getNeighbourAgreementFraction();
  bool speedCleaning = TripDirectionSettings::isSpeedCleaning();
  double speedCleaningFactor = TripDirectionSettings::getSpeedCleaningFactor();
  double speedCleaningMinSpeed = TripDirectionSettings::getSpeedCleaningMinSpeed();
  bool stopDriftCleaning = TripDirectionSettings::isStopDriftCleaning();
  double stopDriftMaxSpeed = TripDirectionSettings::getStopDriftMaxSpeed();
  int32_t stopDriftMinFixes = TripDirectionSettings::getStopDriftMinFixes();
  double stopDriftRadius = TripDirectionSettings::getStopDriftRadius();
  // Each classifier field has the type changeClassifierSetting draws for its setter: anyInt32 for
  // the int32 fields, anyInt64 for the int64 ones, and a cast int32 for the motion activity.
  int32_t partialGPSPointsPercentage = ZudediZaradSettings::getPartialGPSPointsPercentage();
  int32_t gpsFixInterval = ZudediZaradSettings::getGPSFixInterval();
  int64_t subwayDistanceThreshold = ZudediZaradSettings::getSubwayDistanceThreshold();
  razazozovu::TransportationType motionActivity = ZudediZaradSettings::getMotionActivity();
  int64_t planeSpeedThreshold = ZudediZaradSettings::getPlaneSpeedThreshold();
  int64_t planeHighSpeedPointsCount = ZudediZaradSettings::getPlaneHighSpeedPointsCount();
  double minConfidenceThreshold = ZudediZaradSettings::getMinConfidenceThreshold();
};

// Puts every setting back to its load-time value (captured on the first call,
// which each target makes before changing any setting).
inline void restoreDefaults() {
  // A function-local static is initialized once, on the first call, and later calls reuse that
  // snapshot. If a setting were changed before the first call, the changed value would become the
  // one restored for every later input.
  static const Defaults d;
  // There is one setter per Defaults field, 31 in all, in field order. Each target calls this at
  // the start of every input, so a setting added to Defaults but not restored here would carry one
  // input's value into the next.
  TripDirectionSettings::setDebugMode(d.debugMode);
  TripDirectionSettings::setCoordDistanceCoef(d.coordDistanceCoef);
  TripDirectionSettings::setSignificantlyBigCoef(d.significantlyBigCoef);
  TripDirectionSettings::setMinSpeed(d.minSpeed);
  TripDirectionSettings::setCorneringCoordDistanceCoef(d.corneringCoordDistanceCoef);
  TripDirectionSettings::setCorneringSignificantlyBigCoef(d.corneringSignificantlyBigCoef);
  TripDirectionSettings::setEdgePriorityPointsCount(d.edgePriorityPointsCount);
  TripDirectionSettings::setMaxRequestCount(d.maxRequestCount);
  TripDirectionSettings::setStraightRoadMaxTurnScore(d.straightRoadMaxTurnScore);
  TripDirectionSettings::setSignificantlyBigTurnsScore(d.significantlyBigTurnsScore);
  TripDirectionSettings::setSlightTurnFactor(d.slightTurnFactor);
  TripDirectionSettings::setCorneringPointCount(d.corneringPointCount);
  TripDirectionSettings::setBurstCleaning(d.burstCleaning);
  TripDirectionSettings::setBurstMaxFixes(d.burstMaxFixes);
  TripDirectionSettings::setBurstOffsetMetres(d.burstOffsetMetres);
  TripDirectionSettings::setNeighbourAgreementMetres(d.neighbourAgreementMetres);
  TripDirectionSettings::setNeighbourAgreementFraction(d.neighbourAgreementFraction);
  TripDirectionSettings::setSpeedCleaning(d.speedCleaning);
  TripDirectionSettings::setSpeedCleaningFactor(d.speedCleaningFactor);
  TripDirectionSettings::setSpeedCleaningMinSpeed(d.speedCleaningMinSpeed);
  TripDirectionSettings::setStopDriftCleaning(d.stopDriftCleaning);
  TripDirectionSettings::setStopDriftMaxSpeed(d.stopDriftMaxSpeed);
  TripDirectionSettings::setStopDriftMinFixes(d.stopDriftMinFixes);
  TripDirectionSettings::setStopDriftRadius(d.stopDriftRadius);
  ZudediZaradSettings::setPartialGPSPointsPercentage(d.partialGPSPointsPercentage);
  ZudediZaradSettings::setGPSFixInterval(d.gpsFixInterval);
  ZudediZaradSettings::setSubwayDistanceThreshold(d.subwayDistanceThreshold);
  ZudediZaradSettings::setMotionActivity(d.motionActivity);
  ZudediZaradSettings::setPlaneSpeedThreshold(d.planeSpeedThreshold);
  ZudediZaradSettings::setPlaneHighSpeedPointsCount(d.planeHighSpeedPointsCount);
  ZudediZaradSettings::setMinConfidenceThreshold(d.minConfidenceThreshold);
}

// Sets one trip-directions setting to any value: negative, zero and huge
// values and NaN included. Debug mode stays off (its log lines only cost time).
inline void changeDirectionSetting(FuzzInput& in) {
  // The switch covers eleven settings: cases 0 to 9, then the default for corneringPointCount. Any
  // other value op gives also lands on the default.
  switch (in.op(11)) {
    case 0:
      TripDirectionSettings::setCoordDistanceCoef(in.moderateDouble());
      break;
    case 1:
      TripDirectionSettings::setSignificantlyBigCoef(in.moderateDouble());
      break;
    case 2:
      TripDirectionSettings::setMinSpeed(in.moderateDouble());
      break;
    case 3:
      TripDirectionSettings::setCorneringCoordDistanceCoef(in.moderateDouble());
      break;
    case 4:
      TripDirectionSettings::setCorneringSignificantlyBigCoef(in.moderateDouble());
      break;
    case 5:
      // Counts and limits take any int32 rather than a double, so negative and zero counts reach
      // the library as they are.
      TripDirectionSettings::setEdgePriorityPointsCount(in.anyInt32());
      break;
    case 6:
      TripDirectionSettings::setMaxRequestCount(in.anyInt32());
      break;
    case 7:
      TripDirectionSettings::setStraightRoadMaxTurnScore(in.moderateDouble());
      break;
    case 8:
      TripDirectionSettings::setSignificantlyBigTurnsScore(in.moderateDouble());
      break;
    case 9:
      TripDirectionSettings::setSlightTurnFactor(in.moderateDouble());
      break;
    default:
      // The default branch sets corneringPointCount, the eleventh choice, since no case 10 is
      // written.
      TripDirectionSettings::setCorneringPointCount(in.anyInt32());
      break;
  }
}

// Turns a cleaning part on or off, or sets one of its thresholds to any value.
inline void changeCleaningSetting(FuzzInput& in) {
  // Of the twelve choices, cases 0 to 2 switch a whole cleaning part with a flag. Cases 3 to 11
  // set the thresholds of the three parts.
  switch (in.op(12)) {
    case 0:
      TripDirectionSettings::setBurstCleaning(in.flag());
      break;
    case 1:
      TripDirectionSettings::setSpeedCleaning(in.flag());
      break;
    case 2:
      TripDirectionSettings::setStopDriftCleaning(in.flag());
      break;
    case 3:
      // Fix counts of the cleaning parts take any int32, like the direction counts above.
      TripDirectionSettings::setBurstMaxFixes(in.anyInt32());
      break;
    case 4:
      TripDirectionSettings::setBurstOffsetMetres(in.moderateDouble());
      break;
    case 5:
      TripDirectionSettings::setNeighbourAgreementMetres(in.moderateDouble());
      break;
    case 6:
      TripDirectionSettings::setNeighbourAgreementFraction(in.moderateDouble());
      break;
    case 7:
      TripDirectionSettings::setSpeedCleaningFactor(in.moderateDouble());
      break;
    case 8:
      TripDirectionSettings::setSpeedCleaningMinSpeed(in.moderateDouble());
      break;
    case 9:
      TripDirectionSettings::setStopDriftMaxSpeed(in.moderateDouble());
      break;
    case 10:
      TripDirectionSettings::setStopDriftMinFixes(in.anyInt32());
      break;
    default:
      // The default branch sets stopDriftRadius, the twelfth choice.
      TripDirectionSettings::setStopDriftRadius(in.moderateDouble());
      break;
  }
}

// Sets one classifier setting to any value.
inline void changeClassifierSetting(FuzzInput& in) {
  // These are seven classifier settings, cases 0 to 5 plus the default.
  switch (in.op(7)) {
    case 0:
      ZudediZaradSettings::setPartialGPSPointsPercentage(in.anyInt32());
      break;
    case 1:
      ZudediZaradSettings::setGPSFixInterval(in.anyInt32());
      break;
    case 2:
      // The subway, plane-speed and plane-points thresholds are int64 and take anyInt64, so values
      // outside the int32 range reach them too.
      ZudediZaradSettings::setSubwayDistanceThreshold(in.anyInt64());
      break;
    case 3:
      // The cast accepts any int32, so the motion activity may hold a value that no named
      // TransportationType has. The classifier target then expects that same value back as the
      // type of its third result.
      ZudediZaradSettings::setMotionActivity(
          static_cast<razazozovu::TransportationType>(in.anyInt32()));
      break;
    case 4:
      ZudediZaradSettings::setPlaneSpeedThreshold(in.anyInt64());
      break;
    case 5:
      ZudediZaradSettings::setPlaneHighSpeedPointsCount(in.anyInt64());
      break;
    default:
      // This is the only setting in this file drawn with anyDouble rather than moderateDouble. The
      // classifier target builds expected confidences from it (0.6 m plus 0.4 m or 0) and compares
      // them bit for bit, so NaN and infinities are checked as well.
      ZudediZaradSettings::setMinConfidenceThreshold(in.anyDouble());
      break;
  }
}

}  // namespace fuzzsettings

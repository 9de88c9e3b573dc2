// Restores every process-wide setting when a test ends.
//
// Settings are process-wide; a test that changes one holds a SettingsGuard
// (or derives its fixture from SettingsTest) so the next test starts from the
// same values.
#pragma once

#include <gtest/gtest.h>

#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

// The guard snapshots every setting in its member initializers when it is constructed and writes
// all of them back in its destructor. Changes a test makes in between are undone even when a
// failed ASSERT returns early, because the destructor still runs.
class SettingsGuard {
 public:
  SettingsGuard() = default;
  // Copies are deleted so that each snapshot is restored by exactly one destructor, at the end of
  // the scope that owns it.
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;
  // Writes back every snapshot value through the matching setter. A setting added to either
  // settings class without both a member below and a line here will carry over from one test into
  // the next.
  ~SettingsGuard() {
    using razazozovu::TripDirectionSettings;
    using razazozovu::ZudediZaradSettings;
    TripDirectionSettings::setDebugMode(debugMode_);
    TripDirectionSettings::setCoordDistanceCoef(coordDistanceCoef_);
    TripDirectionSettings::setSignificantlyBigCoef(significantlyBigCoef_);
    TripDirectionSettings::setMinSpeed(minSpeed_);
    TripDirectionSettings::setCorneringCoordDistanceCoef(corneringCoordDistanceCoef_);
    TripDirectionSettings::setCorneringSignificantlyBigCoef(corneringSignificantlyBigCoef_);
    TripDirectionSettings::setEdgePriorityPointsCount(edgePriorityPointsCount_);
    TripDirectionSettings::setMaxRequestCount(maxRequestCount_);
    TripDirectionSettings::setStraightRoadMaxTurnScore(straightRoadMaxTurnScore_);
    TripDirectionSettings::setSignificantlyBigTurnsScore(significantlyBigTurnsScore_);
    TripDirectionSettings::setSlightTurnFactor(slightTurnFactor_);
    TripDirectionSettings::setCorneringPointCount(corneringPointCount_);
    TripDirectionSettings::setBurstCleaning(burstCleaning_);
    TripDirectionSettings::setBurstMaxFixes(burstMaxFixes_);
    TripDirectionSettings::setBurstOffsetMetres(burstOffsetMetres_);
    TripDirectionSettings::setNeighbourAgreementMetres(neighbourAgreementMetres_);
    TripDirectionSettings::setNeighbourAgreementFraction(neighbourAgreementFraction_);
    TripDirectionSettings::setSpeedCleaning(speedCleaning_);
    TripDirectionSettings::setSpeedCleaningFactor(speedCleaningFactor_);
    TripDirectionSettings::setSpeedCleaningMinSpeed(speedCleaningMinSpeed_);
    TripDirectionSettings::setStopDriftCleaning(stopDriftCleaning_);
    TripDirectionSettings::setStopDriftMaxSpeed(stopDriftMaxSpeed_);
    TripDirectionSettings::setStopDriftMinFixes(stopDriftMinFixes_);
    TripDirectionSettings::setStopDriftRadius(stopDriftRadius_);
    // The ZudediZaradSettings values follow. The classifier tests change the threshold,
    // percentage, motion activity and plane settings, so each of those must appear here.
    ZudediZaradSettings::setPartialGPSPointsPercentage(partialGPSPointsPercentage_);
    ZudediZaradSettings::setGPSFixInterval(gpsFixInterval_);
    ZudediZaradSettings::setSubwayDistanceThreshold(subwayDistanceThreshold_);
    ZudediZaradSettings::setMotionActivity(motionActivity_);
    ZudediZaradSettings::setPlaneSpeedThreshold(planeSpeedThreshold_);
    ZudediZaradSettings::setPlaneHighSpeedPointsCount(planeHighSpeedPointsCount_);
    ZudediZaradSettings::setMinConfidenceThreshold(minConfidenceThreshold_);
  }

 private:
  using T = razazozovu::TripDirectionSettings;
  using Z = razazozovu::ZudediZaradSettings;
  // Members are initialised in declaration order as the guard is built, so the whole snapshot is
  // taken before the test body can change anything. Each initializer calls the getter of the same
  // setting that the destructor sets.
  bool debugMode_ = T::isDebugMode();
  double coordDistanceCoef_ = T::getCoordDistanceCoef();
  double significantlyBigCoef_ = T::getSignificantlyBigCoef();
  double minSpeed_ = T::getMinSpeed();
  double corneringCoordDistanceCoef_ = T::getCorneringCoordDistanceCoef();
  double corneringSignificantlyBigCoef_ = T::getCorneringSignificantlyBigCoef();
  int32_t edgePriorityPointsCount_ = T::getEdgePriorityPointsCount();
  int32_t maxRequestCount_ = T::getMaxRequestCount();
  double straightRoadMaxTurnScore_ = T::getStraightRoadMaxTurnScore();
  double significantlyBigTurnsScore_ = T::getSignificantlyBigTurnsScore();
  double slightTurnFactor_ = T::getSlightTurnFactor();
  int32_t corneringPointCount_ = T::getCorneringPointCount();
  bool burstCleaning_ = T::isBurstCleaning();
  int32_t burstMaxFixes_ = T::getBurstMaxFixes();
  double burstOffsetMetres_ = T::getBurstOffsetMetres();
  double neighbourAgreementMetres_ = T::getNeighbourAgreementMetres();
  double neighbourAgreementFraction_ = T::getNeighbourAgreementFraction();
  bool speedCleaning_ = T::isSpeedCleaning();
  double speedCleaningFactor_ = T::getSpeedCleaningFactor();
  double speedCleaningMinSpeed_ = T::getSpeedCleaningMinSpeed();
  bool stopDriftCleaning_ = T::isStopDriftCleaning();
  double stopDriftMaxSpeed_ = T::getStopDriftMaxSpeed();
  int32_t stopDriftMinFixes_ = T::getStopDriftMinFixes();
  double stopDriftRadius_ = T::getStopDriftRadius();
  int32_t partialGPSPointsPercentage_ = Z::getPartialGPSPointsPercentage();
  int32_t gpsFixInterval_ = Z::getGPSFixInterval();
  int64_t subwayDistanceThreshold_ = Z::getSubwayDistanceThreshold();
  // The motion activity is kept as the enum value itself. Out-of-range values that a test sets are
  // therefore restored just as they were read.
  razazozovu::TransportationType motionActivity_ = Z::getMotionActivity();
  int64_t planeSpeedThreshold_ = Z::getPlaneSpeedThreshold();
  int64_t planeHighSpeedPointsCount_ = Z::getPlaneHighSpeedPointsCount();
  double minConfidenceThreshold_ = Z::getMinConfidenceThreshold();
};

// Fixture base for tests that change settings.
class SettingsTest : public ::testing::Test {
 private:
  // As a member of the fixture, the guard is built when gtest constructs the fixture, before
  // SetUp, and destroyed after TearDown. Settings changed in either of those are restored too.
  SettingsGuard guard_;
};

/*
 * Tests the static settings for trip directions and transport classification: the values they
 * start with, that each setter stores its argument exactly as given, and that the getters read the
 * namespace-level variables from the settings header. The setters apply no clamping in the cases
 * shown, so negative, zero and extreme values come back unchanged. The round-trip tests run under
 * the SettingsTest fixture from the support header. StartAtTheirDefaults reads the values
 * directly, so it holds only while nothing earlier in the process has left them changed.
 */
#include <gtest/gtest.h>

#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"
#include "settings/SettingsVariables.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::TransportationType;
using razazozovu::TripDirectionSettings;
using razazozovu::ZudediZaradSettings;

TEST(Settings, StartAtTheirDefaults) {
  EXPECT_FALSE(TripDirectionSettings::isDebugMode());
  EXPECT_EQ(TripDirectionSettings::getCoordDistanceCoef(), 1.5);
  EXPECT_EQ(TripDirectionSettings::getSignificantlyBigCoef(), 1.6);
  EXPECT_EQ(TripDirectionSettings::getMinSpeed(), 1.0);
  EXPECT_EQ(TripDirectionSettings::getCorneringCoordDistanceCoef(), 1.8);
  EXPECT_EQ(TripDirectionSettings::getCorneringSignificantlyBigCoef(), 1.75);
  EXPECT_EQ(TripDirectionSettings::getEdgePriorityPointsCount(), 12);
  EXPECT_EQ(TripDirectionSettings::getMaxRequestCount(), 7);
  EXPECT_EQ(TripDirectionSettings::getStraightRoadMaxTurnScore(), 1.5);
  EXPECT_EQ(TripDirectionSettings::getSignificantlyBigTurnsScore(), 4.0);
  EXPECT_EQ(TripDirectionSettings::getSlightTurnFactor(), 0.5);
  EXPECT_EQ(TripDirectionSettings::getCorneringPointCount(), 2);
  // Each of the three cleaning switches starts off, the same state the reference program restores
  // after each trip case.
  EXPECT_FALSE(TripDirectionSettings::isBurstCleaning());
  EXPECT_EQ(TripDirectionSettings::getBurstMaxFixes(), 10);
  EXPECT_EQ(TripDirectionSettings::getBurstOffsetMetres(), 15.0);
  // 8 m: tuned on real-road drives (5 m missed bursts around slow bends).
  EXPECT_EQ(TripDirectionSettings::getNeighbourAgreementMetres(), 8.0);
  EXPECT_EQ(TripDirectionSettings::getNeighbourAgreementFraction(), 0.1);
  EXPECT_FALSE(TripDirectionSettings::isSpeedCleaning());
  EXPECT_EQ(TripDirectionSettings::getSpeedCleaningFactor(), 2.0);
  EXPECT_EQ(TripDirectionSettings::getSpeedCleaningMinSpeed(), 15.0);
  EXPECT_FALSE(TripDirectionSettings::isStopDriftCleaning());
  EXPECT_EQ(TripDirectionSettings::getStopDriftMaxSpeed(), 1.0);
  EXPECT_EQ(TripDirectionSettings::getStopDriftMinFixes(), 3);
  EXPECT_EQ(TripDirectionSettings::getStopDriftRadius(), 15.0);
  // The classifier settings are integers, apart from the motion activity, which starts UNKNOWN,
  // and the confidence threshold of 0.8.
  EXPECT_EQ(ZudediZaradSettings::getPartialGPSPointsPercentage(), 70);
  EXPECT_EQ(ZudediZaradSettings::getGPSFixInterval(), 210);
  EXPECT_EQ(ZudediZaradSettings::getSubwayDistanceThreshold(), 30000);
  EXPECT_EQ(ZudediZaradSettings::getMotionActivity(), TransportationType::UNKNOWN);
  EXPECT_EQ(ZudediZaradSettings::getPlaneSpeedThreshold(), 75);
  EXPECT_EQ(ZudediZaradSettings::getPlaneHighSpeedPointsCount(), 3);
  EXPECT_EQ(ZudediZaradSettings::getMinConfidenceThreshold(), 0.8);
}

// Adds nothing to SettingsTest and only gives these tests their own suite name.
class SettingsRoundTrip : public SettingsTest {};

TEST_F(SettingsRoundTrip, StoresAnyValueUnchanged) {
  TripDirectionSettings::setDebugMode(true);
  // A negative coefficient is kept as given.
  TripDirectionSettings::setCoordDistanceCoef(-2.25);
  TripDirectionSettings::setMaxRequestCount(0);
  TripDirectionSettings::setEdgePriorityPointsCount(-3);
  // Counts keep both ends of the int32 range, as well as negatives such as -3.
  TripDirectionSettings::setCorneringPointCount(2147483647);
  TripDirectionSettings::setStopDriftCleaning(true);
  TripDirectionSettings::setBurstMaxFixes(-2147483647 - 1);
  TripDirectionSettings::setStopDriftRadius(-0.5);
  // 5000000000, -9000000000 and 4294967296 are outside int32, so these three setters must keep at
  // least 64 bits for the getters to return them unchanged.
  ZudediZaradSettings::setSubwayDistanceThreshold(5000000000LL);
  ZudediZaradSettings::setPlaneSpeedThreshold(-9000000000LL);
  ZudediZaradSettings::setPlaneHighSpeedPointsCount(4294967296LL);
  ZudediZaradSettings::setMotionActivity(TransportationType::ACTIVITY_5);
  ZudediZaradSettings::setMinConfidenceThreshold(0.0);

  EXPECT_TRUE(TripDirectionSettings::isDebugMode());
  EXPECT_EQ(TripDirectionSettings::getCoordDistanceCoef(), -2.25);
  EXPECT_EQ(TripDirectionSettings::getMaxRequestCount(), 0);
  EXPECT_EQ(TripDirectionSettings::getEdgePriorityPointsCount(), -3);
  EXPECT_EQ(TripDirectionSettings::getCorneringPointCount(), 2147483647);
  EXPECT_TRUE(TripDirectionSettings::isStopDriftCleaning());
  EXPECT_EQ(TripDirectionSettings::getBurstMaxFixes(), -2147483647 - 1);
  EXPECT_EQ(TripDirectionSettings::getStopDriftRadius(), -0.5);
  EXPECT_EQ(ZudediZaradSettings::getSubwayDistanceThreshold(), 5000000000LL);
  EXPECT_EQ(ZudediZaradSettings::getPlaneSpeedThreshold(), -9000000000LL);
  EXPECT_EQ(ZudediZaradSettings::getPlaneHighSpeedPointsCount(), 4294967296LL);
  EXPECT_EQ(ZudediZaradSettings::getMotionActivity(), TransportationType::ACTIVITY_5);
  EXPECT_EQ(ZudediZaradSettings::getMinConfidenceThreshold(), 0.0);
}

// Each setter writes the variable its getter reads, so the variables below show the new values
// without any getter call.
TEST_F(SettingsRoundTrip, GettersReadTheNamedVariables) {
  TripDirectionSettings::setStraightRoadMaxTurnScore(2.5);
  TripDirectionSettings::setNeighbourAgreementFraction(0.25);
  ZudediZaradSettings::setPartialGPSPointsPercentage(55);
  ZudediZaradSettings::setMinConfidenceThreshold(0.3);
  ZudediZaradSettings::setMotionActivity(TransportationType::PLANE);
  EXPECT_EQ(razazozovu::maxTurnsOnStraightRoad, 2.5);
  EXPECT_EQ(razazozovu::neighbour_agreement_fraction, 0.25);
  EXPECT_EQ(razazozovu::partialGPSPointPercentage, 55);
  EXPECT_EQ(razazozovu::minConfidencThreshold, 0.3);
  EXPECT_EQ(razazozovu::transportType, TransportationType::PLANE);
}

}  // namespace

/*
 * Tests describeSettings and applySetting, which parse a NAME=VALUE string whose name is a
 * settings getter, check the value against the setting's type, and store it in
 * TripDirectionSettings or ZudediZaradSettings. The fixture derives from SettingsTest. The last
 * test expects 7, 1.6 and false after only refused assignments, although the second test stores
 * other values in those settings. It can pass only if every test starts from the same settings. A
 * refused assignment throws InputError and must leave the stored value as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputError.hpp"
#include "SettingsOverrides.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::TransportationType;
using razazozovu::TripDirectionSettings;
using razazozovu::ZudediZaradSettings;
using trippost::applySetting;

// Adds nothing to SettingsTest; it gives these tests their own fixture name.
class SettingsOverridesTest : public SettingsTest {};

// The whole vector is compared, so the order and the count of 31 names both matter; adding,
// removing or reordering a setting in describeSettings fails this test.
TEST_F(SettingsOverridesTest, EverySettingOfBothGroupsIsNamedByItsGetter) {
  std::vector<std::string> names;
  for (const trippost::SettingDescription& s : trippost::describeSettings())
    names.push_back(s.getter);
  const std::vector<std::string> expected{"isDebugMode",
                                          "getCoordDistanceCoef",
                                          "getSignificantlyBigCoef",
                                          "getMinSpeed",
                                          "getCorneringCoordDistanceCoef",
                                          "getCorneringSignificantlyBigCoef",
                                          "getEdgePriorityPointsCount",
                                          "getMaxRequestCount",
                                          "getStraightRoadMaxTurnScore",
                                          "getSignificantlyBigTurnsScore",
                                          "getSlightTurnFactor",
                                          "getCorneringPointCount",
                                          "isBurstCleaning",
                                          "getBurstMaxFixes",
                                          "getBurstOffsetMetres",
                                          "getNeighbourAgreementMetres",
                                          "getNeighbourAgreementFraction",
                                          "isSpeedCleaning",
                                          "getSpeedCleaningFactor",
                                          "getSpeedCleaningMinSpeed",
                                          "isStopDriftCleaning",
                                          "getStopDriftMaxSpeed",
                                          "getStopDriftMinFixes",
                                          "getStopDriftRadius",
                                          "getPartialGPSPointsPercentage",
                                          "getGPSFixInterval",
                                          "getSubwayDistanceThreshold",
                                          "getMotionActivity",
                                          "getPlaneSpeedThreshold",
                                          "getPlaneHighSpeedPointsCount",
                                          "getMinConfidenceThreshold"};
  EXPECT_EQ(names, expected);
}

TEST_F(SettingsOverridesTest, ValuesOfEachTypeAreStored) {
  // Together these cover each value type: bool, double, a negative int32, an int64 above the int32
  // maximum of 2147483647, an enum by name, and a value with blanks around it that must be trimmed
  // to 4.
  applySetting("isDebugMode=true");
  applySetting("getSignificantlyBigCoef=1.85");
  applySetting("getMaxRequestCount=-3");
  applySetting("getSubwayDistanceThreshold=5000000000");
  applySetting("getMotionActivity=SUBWAY");
  applySetting("getCorneringPointCount= 4 ");
  EXPECT_TRUE(TripDirectionSettings::isDebugMode());
  EXPECT_EQ(TripDirectionSettings::getSignificantlyBigCoef(), 1.85);
  EXPECT_EQ(TripDirectionSettings::getMaxRequestCount(), -3);
  EXPECT_EQ(ZudediZaradSettings::getSubwayDistanceThreshold(), 5000000000);
  EXPECT_EQ(ZudediZaradSettings::getMotionActivity(), TransportationType::SUBWAY);
  EXPECT_EQ(TripDirectionSettings::getCorneringPointCount(), 4);
  // An enum may also be given by its numeric code: 7 is read as PLANE, while 8 is refused below.
  applySetting("getMotionActivity=7");
  EXPECT_EQ(ZudediZaradSettings::getMotionActivity(), TransportationType::PLANE);
}

TEST_F(SettingsOverridesTest, WrongNamesAndValuesAreRefusedAndChangeNothing) {
  struct Case {
    const char* assignment;
    const char* message;
  };
  // Each message is matched as a substring of what(), so a case may give only part of the expected
  // text.
  const std::vector<Case> cases{
      {"getMaxRequestCount", "expected NAME=VALUE"},
      {"maxRequestCount=3", "unknown setting \"maxRequestCount\""},  // the variable, not the getter
      {"setMaxRequestCount=3", "unknown setting \"setMaxRequestCount\""},
      {"getMaxRequestCount=2.5", "getMaxRequestCount is int32, \"2.5\" is not a whole number"},
      {"getMaxRequestCount=3000000000", "is not a whole number from -2147483648 to 2147483647"},
      {"getSignificantlyBigCoef=big",
       "getSignificantlyBigCoef is double, \"big\" is not a decimal number"},
      {"getSignificantlyBigCoef=nan", "is not a decimal number"},
      {"getSignificantlyBigCoef=", "is not a decimal number"},
      {"isDebugMode=yes", "isDebugMode is bool, \"yes\" is not true or false"},
      {"getMotionActivity=8", "getMotionActivity is TransportationType"},
      {"getPlaneSpeedThreshold=99999999999999999999", "getPlaneSpeedThreshold is int64"},
  };
  for (const Case& c : cases) {
    try {
      applySetting(c.assignment);
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run after one is
      // wrongly accepted.
      ADD_FAILURE() << c.assignment << " was accepted";
    } catch (const trippost::InputError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // None of these cases was meant to be accepted, so the three settings they target must still
  // hold their starting values.
  EXPECT_EQ(TripDirectionSettings::getMaxRequestCount(), 7);
  EXPECT_EQ(TripDirectionSettings::getSignificantlyBigCoef(), 1.6);
  EXPECT_FALSE(TripDirectionSettings::isDebugMode());
}

}  // namespace

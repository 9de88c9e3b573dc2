/*
 * Lists the tunable settings of TripDirectionSettings and ZudediZaradSettings as SettingEntry
 * rows. Each row holds the getter and setter names, the owning class and a typed pair of function
 * pointers. access deduces the value type from the getter and setter and wraps them in the
 * SettingAccessors variant. settingTable builds the table once, and settingTypeName visits the
 * variant to name its value type.
 */
#include "SettingTable.hpp"

#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

namespace trippost {

namespace {

using razazozovu::TransportationType;

// Value is deduced from both pointers, so a getter and setter of different types fail to compile.
// The result only converts when SettingAccess<Value> is one of the variant's alternatives.
template <typename Value>
SettingAccessors access(Value (*get)(), void (*set)(Value)) {
  return SettingAccess<Value>{get, set};
}

// Rows appear in the order written here. Each row gives the getter's name, the setter's name, the
// owning class's name and the accessors, and the names are plain text.
std::vector<SettingEntry> makeTable() {
  using T = razazozovu::TripDirectionSettings;
  using Z = razazozovu::ZudediZaradSettings;
  // The class name is shared by every row of that class.
  const char* trip = "TripDirectionSettings";
  const char* zudedi = "ZudediZaradSettings";
  return {
      {"isDebugMode", "setDebugMode", trip, access(T::isDebugMode, T::setDebugMode)},
      {"getCoordDistanceCoef", "setCoordDistanceCoef", trip,
       access(T::getCoordDistanceCoef, T::setCoordDistanceCoef)},
      {"getSignificantlyBigCoef", "setSignificantlyBigCoef", trip,
       access(T::getSignificantlyBigCoef, T::setSignificantlyBigCoef)},
      {"getMinSpeed", "setMinSpeed", trip, access(T::getMinSpeed, T::setMinSpeed)},
      {"getCorneringCoordDistanceCoef", "setCorneringCoordDistanceCoef", trip,
       access(T::getCorneringCoordDistanceCoef, T::setCorneringCoordDistanceCoef)},
      {"getCorneringSignificantlyBigCoef", "setCorneringSignificantlyBigCoef", trip,
       access(T::getCorneringSignificantlyBigCoef, T::setCorneringSignificantlyBigCoef)},
      {"getEdgePriorityPointsCount", "setEdgePriorityPointsCount", trip,
       access(T::getEdgePriorityPointsCount, T::setEdgePriorityPointsCount)},
      {"getMaxRequestCount", "setMaxRequestCount", trip,
       access(T::getMaxRequestCount, T::setMaxRequestCount)},
      {"getStraightRoadMaxTurnScore", "setStraightRoadMaxTurnScore", trip,
       access(T::getStraightRoadMaxTurnScore, T::setStraightRoadMaxTurnScore)},
      {"getSignificantlyBigTurnsScore", "setSignificantlyBigTurnsScore", trip,
       access(T::getSignificantlyBigTurnsScore, T::setSignificantlyBigTurnsScore)},
      {"getSlightTurnFactor", "setSlightTurnFactor", trip,
       access(T::getSlightTurnFactor, T::setSlightTurnFactor)},
      {"getCorneringPointCount", "setCorneringPointCount", trip,
       access(T::getCorneringPointCount, T::setCorneringPointCount)},
      {"isBurstCleaning", "setBurstCleaning", trip,
       access(T::isBurstCleaning, T::setBurstCleaning)},
      {"getBurstMaxFixes", "setBurstMaxFixes", trip,
       access(T::getBurstMaxFixes, T::setBurstMaxFixes)},
      {"getBurstOffsetMetres", "setBurstOffsetMetres", trip,
       access(T::getBurstOffsetMetres, T::setBurstOffsetMetres)},
      {"getNeighbourAgreementMetres", "setNeighbourAgreementMetres", trip,
       access(T::getNeighbourAgreementMetres, T::setNeighbourAgreementMetres)},
      {"getNeighbourAgreementFraction", "setNeighbourAgreementFraction", trip,
       access(T::getNeighbourAgreementFraction, T::setNeighbourAgreementFraction)},
      {"isSpeedCleaning", "setSpeedCleaning", trip,
       access(T::isSpeedCleaning, T::setSpeedCleaning)},
      {"getSpeedCleaningFactor", "setSpeedCleaningFactor", trip,
       access(T::getSpeedCleaningFactor, T::setSpeedCleaningFactor)},
      {"getSpeedCleaningMinSpeed", "setSpeedCleaningMinSpeed", trip,
       access(T::getSpeedCleaningMinSpeed, T::setSpeedCleaningMinSpeed)},
      {"isStopDriftCleaning", "setStopDriftCleaning", trip,
       access(T::isStopDriftCleaning, T::setStopDriftCleaning)},
      {"getStopDriftMaxSpeed", "setStopDriftMaxSpeed", trip,
       access(T::getStopDriftMaxSpeed, T::setStopDriftMaxSpeed)},
      {"getStopDriftMinFixes", "setStopDriftMinFixes", trip,
       access(T::getStopDriftMinFixes, T::setStopDriftMinFixes)},
      {"getStopDriftRadius", "setStopDriftRadius", trip,
       access(T::getStopDriftRadius, T::setStopDriftRadius)},
      {"getPartialGPSPointsPercentage", "setPartialGPSPointsPercentage", zudedi,
       access(Z::getPartialGPSPointsPercentage, Z::setPartialGPSPointsPercentage)},
      {"getGPSFixInterval", "setGPSFixInterval", zudedi,
       access(Z::getGPSFixInterval, Z::setGPSFixInterval)},
      {"getSubwayDistanceThreshold", "setSubwayDistanceThreshold", zudedi,
       access(Z::getSubwayDistanceThreshold, Z::setSubwayDistanceThreshold)},
      {"getMotionActivity", "setMotionActivity", zudedi,
       access(Z::getMotionActivity, Z::setMotionActivity)},
      {"getPlaneSpeedThreshold", "setPlaneSpeedThreshold", zudedi,
       access(Z::getPlaneSpeedThreshold, Z::setPlaneSpeedThreshold)},
      {"getPlaneHighSpeedPointsCount", "setPlaneHighSpeedPointsCount", zudedi,
       access(Z::getPlaneHighSpeedPointsCount, Z::setPlaneHighSpeedPointsCount)},
      {"getMinConfidenceThreshold", "setMinConfidenceThreshold", zudedi,
       access(Z::getMinConfidenceThreshold, Z::setMinConfidenceThreshold)},
  };
}

// One overload per variant alternative. Adding an alternative without an overload here breaks the
// visit in settingTypeName at compile time.
const char* typeName(SettingAccess<bool>) { return "bool"; }
const char* typeName(SettingAccess<int32_t>) { return "int32"; }
const char* typeName(SettingAccess<int64_t>) { return "int64"; }
const char* typeName(SettingAccess<double>) { return "double"; }
const char* typeName(SettingAccess<TransportationType>) { return "TransportationType"; }

}  // namespace

const std::vector<SettingEntry>& settingTable() {
  // Built on the first call; later calls return the same table, and since C++11 the initialisation
  // happens once even with several threads.
  static const std::vector<SettingEntry> table = makeTable();
  return table;
}

const char* settingTypeName(const SettingAccessors& access) {
  // The generic lambda receives the held SettingAccess by value, and overload resolution picks the
  // matching typeName.
  return std::visit([](auto typed) { return typeName(typed); }, access);
}

}  // namespace trippost

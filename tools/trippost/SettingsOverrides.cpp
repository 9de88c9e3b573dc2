#include "SettingsOverrides.hpp"

#include <functional>
#include <optional>

#include "InputError.hpp"
#include "TextValues.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

namespace trippost {

namespace {

using razazozovu::TransportationType;
using razazozovu::TripDirectionSettings;
using razazozovu::ZudediZaradSettings;

// One setting: how to show its value and how to store a value from text
// (false when the text is not of the setting's type).
struct Setting {
  const char* getter;
  const char* group;
  const char* type;
  std::function<std::string()> show;
  std::function<bool(const std::string&)> store;
};

template <typename Value, typename Parse>
std::function<bool(const std::string&)> storing(Parse parse, void (*setter)(Value)) {
  return [parse, setter](const std::string& text) {
    const auto value = parse(text);
    if (!value) return false;
    setter(*value);
    return true;
  };
}

const std::vector<Setting>& settings() {
  static const std::vector<Setting> all = [] {
    const char* trip = "TripDirectionSettings";
    const char* zudedi = "ZudediZaradSettings";
    const auto number = [](double v) { return formatNumber(v); };
    using T = TripDirectionSettings;
    using Z = ZudediZaradSettings;
    return std::vector<Setting>{
        {"isDebugMode", trip, "bool",
         [] { return std::string(T::isDebugMode() ? "true" : "false"); },
         storing<bool>(parseBool, T::setDebugMode)},
        {"getCoordDistanceCoef", trip, "double", [=] { return number(T::getCoordDistanceCoef()); },
         storing<double>(parseDouble, T::setCoordDistanceCoef)},
        {"getSignificantlyBigCoef", trip, "double",
         [=] { return number(T::getSignificantlyBigCoef()); },
         storing<double>(parseDouble, T::setSignificantlyBigCoef)},
        {"getMinSpeed", trip, "double", [=] { return number(T::getMinSpeed()); },
         storing<double>(parseDouble, T::setMinSpeed)},
        {"getCorneringCoordDistanceCoef", trip, "double",
         [=] { return number(T::getCorneringCoordDistanceCoef()); },
         storing<double>(parseDouble, T::setCorneringCoordDistanceCoef)},
        {"getCorneringSignificantlyBigCoef", trip, "double",
         [=] { return number(T::getCorneringSignificantlyBigCoef()); },
         storing<double>(parseDouble, T::setCorneringSignificantlyBigCoef)},
        {"getEdgePriorityPointsCount", trip, "int32",
         [] { return std::to_string(T::getEdgePriorityPointsCount()); },
         storing<int32_t>(parseInt32, T::setEdgePriorityPointsCount)},
        {"getMaxRequestCount", trip, "int32",
         [] { return std::to_string(T::getMaxRequestCount()); },
         storing<int32_t>(parseInt32, T::setMaxRequestCount)},
        {"getStraightRoadMaxTurnScore", trip, "double",
         [=] { return number(T::getStraightRoadMaxTurnScore()); },
         storing<double>(parseDouble, T::setStraightRoadMaxTurnScore)},
        {"getSignificantlyBigTurnsScore", trip, "double",
         [=] { return number(T::getSignificantlyBigTurnsScore()); },
         storing<double>(parseDouble, T::setSignificantlyBigTurnsScore)},
        {"getSlightTurnFactor", trip, "double", [=] { return number(T::getSlightTurnFactor()); },
         storing<double>(parseDouble, T::setSlightTurnFactor)},
        {"getCorneringPointCount", trip, "int32",
         [] { return std::to_string(T::getCorneringPointCount()); },
         storing<int32_t>(parseInt32, T::setCorneringPointCount)},
        {"isBurstCleaning", trip, "bool",
         [] { return std::string(T::isBurstCleaning() ? "true" : "false"); },
         storing<bool>(parseBool, T::setBurstCleaning)},
        {"getBurstMaxFixes", trip, "int32", [] { return std::to_string(T::getBurstMaxFixes()); },
         storing<int32_t>(parseInt32, T::setBurstMaxFixes)},
        {"getBurstOffsetMetres", trip, "double", [=] { return number(T::getBurstOffsetMetres()); },
         storing<double>(parseDouble, T::setBurstOffsetMetres)},
        {"getNeighbourAgreementMetres", trip, "double",
         [=] { return number(T::getNeighbourAgreementMetres()); },
         storing<double>(parseDouble, T::setNeighbourAgreementMetres)},
        {"getNeighbourAgreementFraction", trip, "double",
         [=] { return number(T::getNeighbourAgreementFraction()); },
         storing<double>(parseDouble, T::setNeighbourAgreementFraction)},
        {"isSpeedCleaning", trip, "bool",
         [] { return std::string(T::isSpeedCleaning() ? "true" : "false"); },
         storing<bool>(parseBool, T::setSpeedCleaning)},
        {"getSpeedCleaningFactor", trip, "double",
         [=] { return number(T::getSpeedCleaningFactor()); },
         storing<double>(parseDouble, T::setSpeedCleaningFactor)},
        {"getSpeedCleaningMinSpeed", trip, "double",
         [=] { return number(T::getSpeedCleaningMinSpeed()); },
         storing<double>(parseDouble, T::setSpeedCleaningMinSpeed)},
        {"isStopDriftCleaning", trip, "bool",
         [] { return std::string(T::isStopDriftCleaning() ? "true" : "false"); },
         storing<bool>(parseBool, T::setStopDriftCleaning)},
        {"getStopDriftMaxSpeed", trip, "double", [=] { return number(T::getStopDriftMaxSpeed()); },
         storing<double>(parseDouble, T::setStopDriftMaxSpeed)},
        {"getStopDriftMinFixes", trip, "int32",
         [] { return std::to_string(T::getStopDriftMinFixes()); },
         storing<int32_t>(parseInt32, T::setStopDriftMinFixes)},
        {"getStopDriftRadius", trip, "double", [=] { return number(T::getStopDriftRadius()); },
         storing<double>(parseDouble, T::setStopDriftRadius)},
        {"getPartialGPSPointsPercentage", zudedi, "int32",
         [] { return std::to_string(Z::getPartialGPSPointsPercentage()); },
         storing<int32_t>(parseInt32, Z::setPartialGPSPointsPercentage)},
        {"getGPSFixInterval", zudedi, "int32",
         [] { return std::to_string(Z::getGPSFixInterval()); },
         storing<int32_t>(parseInt32, Z::setGPSFixInterval)},
        {"getSubwayDistanceThreshold", zudedi, "int64",
         [] { return std::to_string(Z::getSubwayDistanceThreshold()); },
         storing<int64_t>(parseInt64, Z::setSubwayDistanceThreshold)},
        {"getMotionActivity", zudedi, "TransportationType",
         [] { return transportationTypeName(Z::getMotionActivity()); },
         storing<TransportationType>(parseTransportationType, Z::setMotionActivity)},
        {"getPlaneSpeedThreshold", zudedi, "int64",
         [] { return std::to_string(Z::getPlaneSpeedThreshold()); },
         storing<int64_t>(parseInt64, Z::setPlaneSpeedThreshold)},
        {"getPlaneHighSpeedPointsCount", zudedi, "int64",
         [] { return std::to_string(Z::getPlaneHighSpeedPointsCount()); },
         storing<int64_t>(parseInt64, Z::setPlaneHighSpeedPointsCount)},
        {"getMinConfidenceThreshold", zudedi, "double",
         [=] { return number(Z::getMinConfidenceThreshold()); },
         storing<double>(parseDouble, Z::setMinConfidenceThreshold)},
    };
  }();
  return all;
}

std::string typeHint(const std::string& type) {
  if (type == "bool") return "true or false";
  if (type == "double") return "a decimal number";
  if (type == "int32") return "a whole number from -2147483648 to 2147483647";
  if (type == "int64") return "a whole number";
  return "UNKNOWN, ACTIVITY_1, ACTIVITY_2, SUBWAY, ACTIVITY_4, ACTIVITY_5, ACTIVITY_6, PLANE or 0 "
         "to 7";
}

}  // namespace

std::vector<SettingDescription> describeSettings() {
  std::vector<SettingDescription> result;
  for (const Setting& s : settings()) result.push_back({s.getter, s.group, s.type, s.show()});
  return result;
}

void applySetting(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    throw InputError("--set " + assignment +
                     ": expected NAME=VALUE, for example getSignificantlyBigCoef=1.8");
  }
  const std::string name = trimmed(assignment.substr(0, equals));
  const std::string value = assignment.substr(equals + 1);
  for (const Setting& s : settings()) {
    if (name != s.getter) continue;
    if (!s.store(value)) {
      throw InputError("--set " + assignment + ": " + name + " is " + s.type + ", \"" +
                       trimmed(value) + "\" is not " + typeHint(s.type));
    }
    return;
  }
  std::string known;
  for (const Setting& s : settings()) known += std::string(known.empty() ? "" : ", ") + s.getter;
  throw InputError("--set " + assignment + ": unknown setting \"" + name +
                   "\"; settings are named by their getter: " + known);
}

void switchCleaning(bool on) {
  TripDirectionSettings::setBurstCleaning(on);
  TripDirectionSettings::setSpeedCleaning(on);
  TripDirectionSettings::setStopDriftCleaning(on);
}

}  // namespace trippost

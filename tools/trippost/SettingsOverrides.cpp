#include "SettingsOverrides.hpp"

#include <functional>
#include <optional>
#include <utility>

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

// How a setting of each value type is named, read and shown.
template <typename Value>
struct ValueKind;

template <>
struct ValueKind<bool> {
  static constexpr const char* NAME = "bool";
  static std::optional<bool> parse(const std::string& text) { return parseBool(text); }
  static std::string show(bool value) { return value ? "true" : "false"; }
};

template <>
struct ValueKind<double> {
  static constexpr const char* NAME = "double";
  static std::optional<double> parse(const std::string& text) { return parseDouble(text); }
  static std::string show(double value) { return formatNumber(value); }
};

template <>
struct ValueKind<int32_t> {
  static constexpr const char* NAME = "int32";
  static std::optional<int32_t> parse(const std::string& text) { return parseInt32(text); }
  static std::string show(int32_t value) { return std::to_string(value); }
};

template <>
struct ValueKind<int64_t> {
  static constexpr const char* NAME = "int64";
  static std::optional<int64_t> parse(const std::string& text) { return parseInt64(text); }
  static std::string show(int64_t value) { return std::to_string(value); }
};

template <>
struct ValueKind<TransportationType> {
  static constexpr const char* NAME = "TransportationType";
  static std::optional<TransportationType> parse(const std::string& text) {
    return parseTransportationType(text);
  }
  static std::string show(TransportationType value) { return transportationTypeName(value); }
};

template <typename Value>
Setting setting(const char* getter, const char* group, Value (*get)(), void (*set)(Value)) {
  using Kind = ValueKind<Value>;
  return {getter, group, Kind::NAME, [get] { return Kind::show(get()); },
          [set](const std::string& text) {
            const std::optional<Value> value = Kind::parse(text);
            if (value) set(*value);
            return value.has_value();
          }};
}

std::vector<Setting> tripDirectionSettings() {
  const char* trip = "TripDirectionSettings";
  using T = TripDirectionSettings;
  return {
      setting("isDebugMode", trip, T::isDebugMode, T::setDebugMode),
      setting("getCoordDistanceCoef", trip, T::getCoordDistanceCoef, T::setCoordDistanceCoef),
      setting("getSignificantlyBigCoef", trip, T::getSignificantlyBigCoef,
              T::setSignificantlyBigCoef),
      setting("getMinSpeed", trip, T::getMinSpeed, T::setMinSpeed),
      setting("getCorneringCoordDistanceCoef", trip, T::getCorneringCoordDistanceCoef,
              T::setCorneringCoordDistanceCoef),
      setting("getCorneringSignificantlyBigCoef", trip, T::getCorneringSignificantlyBigCoef,
              T::setCorneringSignificantlyBigCoef),
      setting("getEdgePriorityPointsCount", trip, T::getEdgePriorityPointsCount,
              T::setEdgePriorityPointsCount),
      setting("getMaxRequestCount", trip, T::getMaxRequestCount, T::setMaxRequestCount),
      setting("getStraightRoadMaxTurnScore", trip, T::getStraightRoadMaxTurnScore,
              T::setStraightRoadMaxTurnScore),
      setting("getSignificantlyBigTurnsScore", trip, T::getSignificantlyBigTurnsScore,
              T::setSignificantlyBigTurnsScore),
      setting("getSlightTurnFactor", trip, T::getSlightTurnFactor, T::setSlightTurnFactor),
      setting("getCorneringPointCount", trip, T::getCorneringPointCount, T::setCorneringPointCount),
      setting("isBurstCleaning", trip, T::isBurstCleaning, T::setBurstCleaning),
      setting("getBurstMaxFixes", trip, T::getBurstMaxFixes, T::setBurstMaxFixes),
      setting("getBurstOffsetMetres", trip, T::getBurstOffsetMetres, T::setBurstOffsetMetres),
      setting("getNeighbourAgreementMetres", trip, T::getNeighbourAgreementMetres,
              T::setNeighbourAgreementMetres),
      setting("getNeighbourAgreementFraction", trip, T::getNeighbourAgreementFraction,
              T::setNeighbourAgreementFraction),
      setting("isSpeedCleaning", trip, T::isSpeedCleaning, T::setSpeedCleaning),
      setting("getSpeedCleaningFactor", trip, T::getSpeedCleaningFactor, T::setSpeedCleaningFactor),
      setting("getSpeedCleaningMinSpeed", trip, T::getSpeedCleaningMinSpeed,
              T::setSpeedCleaningMinSpeed),
      setting("isStopDriftCleaning", trip, T::isStopDriftCleaning, T::setStopDriftCleaning),
      setting("getStopDriftMaxSpeed", trip, T::getStopDriftMaxSpeed, T::setStopDriftMaxSpeed),
      setting("getStopDriftMinFixes", trip, T::getStopDriftMinFixes, T::setStopDriftMinFixes),
      setting("getStopDriftRadius", trip, T::getStopDriftRadius, T::setStopDriftRadius),
  };
}

std::vector<Setting> classifierSettings() {
  const char* zudedi = "ZudediZaradSettings";
  using Z = ZudediZaradSettings;
  return {
      setting("getPartialGPSPointsPercentage", zudedi, Z::getPartialGPSPointsPercentage,
              Z::setPartialGPSPointsPercentage),
      setting("getGPSFixInterval", zudedi, Z::getGPSFixInterval, Z::setGPSFixInterval),
      setting("getSubwayDistanceThreshold", zudedi, Z::getSubwayDistanceThreshold,
              Z::setSubwayDistanceThreshold),
      setting("getMotionActivity", zudedi, Z::getMotionActivity, Z::setMotionActivity),
      setting("getPlaneSpeedThreshold", zudedi, Z::getPlaneSpeedThreshold,
              Z::setPlaneSpeedThreshold),
      setting("getPlaneHighSpeedPointsCount", zudedi, Z::getPlaneHighSpeedPointsCount,
              Z::setPlaneHighSpeedPointsCount),
      setting("getMinConfidenceThreshold", zudedi, Z::getMinConfidenceThreshold,
              Z::setMinConfidenceThreshold),
  };
}

const std::vector<Setting>& settings() {
  static const std::vector<Setting> all = [] {
    std::vector<Setting> both = tripDirectionSettings();
    for (Setting& s : classifierSettings()) both.push_back(std::move(s));
    return both;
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

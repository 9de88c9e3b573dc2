#include "NamedSettings.hpp"

#include <limits>

#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

using razazozovu::TransportationType;
using razazozovu::TripDirectionSettings;
using razazozovu::ZudediZaradSettings;

template <typename Value>
Value convertValue(py::handle value);

template <>
bool convertValue<bool>(py::handle value) {
  if (!py::isinstance<py::bool_>(value)) throw py::type_error("expected True or False");
  return value.cast<bool>();
}

template <typename Integer>
Integer convertInteger(py::handle value) {
  if (py::isinstance<py::bool_>(value) || !py::isinstance<py::int_>(value))
    throw py::type_error("expected an integer");
  const py::int_ number = py::reinterpret_borrow<py::int_>(value);
  if (number < py::int_(std::numeric_limits<Integer>::min()) ||
      number > py::int_(std::numeric_limits<Integer>::max()))
    throw py::value_error("out of range for its type");
  return number.cast<Integer>();
}

template <>
int32_t convertValue<int32_t>(py::handle value) {
  return convertInteger<int32_t>(value);
}

template <>
int64_t convertValue<int64_t>(py::handle value) {
  return convertInteger<int64_t>(value);
}

template <>
double convertValue<double>(py::handle value) {
  if (py::isinstance<py::bool_>(value) ||
      !(py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value)))
    throw py::type_error("expected a number");
  return value.cast<double>();
}

template <>
TransportationType convertValue<TransportationType>(py::handle value) {
  const py::object type = py::module_::import("razazozovu").attr("TransportationType");
  if (py::isinstance<py::str>(value)) {
    const py::dict members = type.attr("__members__");
    if (!members.contains(value)) throw py::value_error("not a TransportationType name");
    return members[value].cast<TransportationType>();
  }
  if (!py::isinstance(value, type))
    throw py::type_error("expected a TransportationType or its name");
  return value.cast<TransportationType>();
}

template <typename Value>
NamedSetting entry(const char* getter, const char* setter, const char* group, const char* type,
                   Value (*get)(), void (*set)(Value)) {
  return {getter,
          setter,
          group,
          type,
          [get] { return SettingValue(get()); },
          [set](const SettingValue& value) { set(std::get<Value>(value)); },
          [getter](py::handle value) {
            try {
              return SettingValue(convertValue<Value>(value));
            } catch (py::type_error& e) {
              throw py::type_error(std::string(getter) + ": " + e.what());
            } catch (py::value_error& e) {
              throw py::value_error(std::string(getter) + ": " + e.what());
            }
          }};
}

std::vector<NamedSetting> makeTable() {
  using T = TripDirectionSettings;
  using Z = ZudediZaradSettings;
  const char* trip = "TripDirectionSettings";
  const char* zudedi = "ZudediZaradSettings";
  return {
      entry("isDebugMode", "setDebugMode", trip, "bool", T::isDebugMode, T::setDebugMode),
      entry("getCoordDistanceCoef", "setCoordDistanceCoef", trip, "double", T::getCoordDistanceCoef,
            T::setCoordDistanceCoef),
      entry("getSignificantlyBigCoef", "setSignificantlyBigCoef", trip, "double",
            T::getSignificantlyBigCoef, T::setSignificantlyBigCoef),
      entry("getMinSpeed", "setMinSpeed", trip, "double", T::getMinSpeed, T::setMinSpeed),
      entry("getCorneringCoordDistanceCoef", "setCorneringCoordDistanceCoef", trip, "double",
            T::getCorneringCoordDistanceCoef, T::setCorneringCoordDistanceCoef),
      entry("getCorneringSignificantlyBigCoef", "setCorneringSignificantlyBigCoef", trip, "double",
            T::getCorneringSignificantlyBigCoef, T::setCorneringSignificantlyBigCoef),
      entry("getEdgePriorityPointsCount", "setEdgePriorityPointsCount", trip, "int32",
            T::getEdgePriorityPointsCount, T::setEdgePriorityPointsCount),
      entry("getMaxRequestCount", "setMaxRequestCount", trip, "int32", T::getMaxRequestCount,
            T::setMaxRequestCount),
      entry("getStraightRoadMaxTurnScore", "setStraightRoadMaxTurnScore", trip, "double",
            T::getStraightRoadMaxTurnScore, T::setStraightRoadMaxTurnScore),
      entry("getSignificantlyBigTurnsScore", "setSignificantlyBigTurnsScore", trip, "double",
            T::getSignificantlyBigTurnsScore, T::setSignificantlyBigTurnsScore),
      entry("getSlightTurnFactor", "setSlightTurnFactor", trip, "double", T::getSlightTurnFactor,
            T::setSlightTurnFactor),
      entry("getCorneringPointCount", "setCorneringPointCount", trip, "int32",
            T::getCorneringPointCount, T::setCorneringPointCount),
      entry("isBurstCleaning", "setBurstCleaning", trip, "bool", T::isBurstCleaning,
            T::setBurstCleaning),
      entry("getBurstMaxFixes", "setBurstMaxFixes", trip, "int32", T::getBurstMaxFixes,
            T::setBurstMaxFixes),
      entry("getBurstOffsetMetres", "setBurstOffsetMetres", trip, "double", T::getBurstOffsetMetres,
            T::setBurstOffsetMetres),
      entry("getNeighbourAgreementMetres", "setNeighbourAgreementMetres", trip, "double",
            T::getNeighbourAgreementMetres, T::setNeighbourAgreementMetres),
      entry("getNeighbourAgreementFraction", "setNeighbourAgreementFraction", trip, "double",
            T::getNeighbourAgreementFraction, T::setNeighbourAgreementFraction),
      entry("isSpeedCleaning", "setSpeedCleaning", trip, "bool", T::isSpeedCleaning,
            T::setSpeedCleaning),
      entry("getSpeedCleaningFactor", "setSpeedCleaningFactor", trip, "double",
            T::getSpeedCleaningFactor, T::setSpeedCleaningFactor),
      entry("getSpeedCleaningMinSpeed", "setSpeedCleaningMinSpeed", trip, "double",
            T::getSpeedCleaningMinSpeed, T::setSpeedCleaningMinSpeed),
      entry("isStopDriftCleaning", "setStopDriftCleaning", trip, "bool", T::isStopDriftCleaning,
            T::setStopDriftCleaning),
      entry("getStopDriftMaxSpeed", "setStopDriftMaxSpeed", trip, "double", T::getStopDriftMaxSpeed,
            T::setStopDriftMaxSpeed),
      entry("getStopDriftMinFixes", "setStopDriftMinFixes", trip, "int32", T::getStopDriftMinFixes,
            T::setStopDriftMinFixes),
      entry("getStopDriftRadius", "setStopDriftRadius", trip, "double", T::getStopDriftRadius,
            T::setStopDriftRadius),
      entry("getPartialGPSPointsPercentage", "setPartialGPSPointsPercentage", zudedi, "int32",
            Z::getPartialGPSPointsPercentage, Z::setPartialGPSPointsPercentage),
      entry("getGPSFixInterval", "setGPSFixInterval", zudedi, "int32", Z::getGPSFixInterval,
            Z::setGPSFixInterval),
      entry("getSubwayDistanceThreshold", "setSubwayDistanceThreshold", zudedi, "int64",
            Z::getSubwayDistanceThreshold, Z::setSubwayDistanceThreshold),
      entry("getMotionActivity", "setMotionActivity", zudedi, "TransportationType",
            Z::getMotionActivity, Z::setMotionActivity),
      entry("getPlaneSpeedThreshold", "setPlaneSpeedThreshold", zudedi, "int64",
            Z::getPlaneSpeedThreshold, Z::setPlaneSpeedThreshold),
      entry("getPlaneHighSpeedPointsCount", "setPlaneHighSpeedPointsCount", zudedi, "int64",
            Z::getPlaneHighSpeedPointsCount, Z::setPlaneHighSpeedPointsCount),
      entry("getMinConfidenceThreshold", "setMinConfidenceThreshold", zudedi, "double",
            Z::getMinConfidenceThreshold, Z::setMinConfidenceThreshold),
  };
}

size_t positionOf(const std::string& name) {
  const std::vector<NamedSetting>& all = namedSettings();
  for (size_t i = 0; i < all.size(); ++i)
    if (name == all[i].getter) return i;
  throw py::key_error("no setting named " + name + " (razazozovu.setting_types() lists them)");
}

}  // namespace

const std::vector<NamedSetting>& namedSettings() {
  static const std::vector<NamedSetting> all = makeTable();
  return all;
}

py::object toPython(const SettingValue& value) {
  return std::visit([](auto v) -> py::object { return py::cast(v); }, value);
}

SettingAssignments assignmentsFrom(const py::object& settings) {
  SettingAssignments assignments;
  if (settings.is_none()) return assignments;
  for (const auto& [name, value] : settings.cast<py::dict>()) {
    const size_t position = positionOf(py::str(name));
    assignments.emplace_back(position, namedSettings()[position].fromPython(value));
  }
  return assignments;
}

void applyAssignments(const SettingAssignments& assignments) {
  for (const auto& [position, value] : assignments) namedSettings()[position].write(value);
}

AppliedSettings::AppliedSettings(const SettingAssignments& assignments) {
  for (const NamedSetting& setting : namedSettings()) saved_.push_back(setting.read());
  applyAssignments(assignments);
}

AppliedSettings::~AppliedSettings() {
  const std::vector<NamedSetting>& all = namedSettings();
  for (size_t i = 0; i < all.size(); ++i) all[i].write(saved_[i]);
}

}  // namespace razpy

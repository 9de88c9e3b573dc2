// Every process-wide setting of TripDirectionSettings and ZudediZaradSettings
// by its getter's name (getCoordDistanceCoef, isDebugMode, ...), the names
// `trippost --set` takes and from the same table (tools/trippost/SettingTable):
// read, written, saved and restored as typed values, so that a computation
// can run with given settings and leave the previous ones behind.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "razazozovu/TransportationType.hpp"

namespace razpy {

using SettingValue = std::variant<bool, int32_t, int64_t, double, razazozovu::TransportationType>;

struct NamedSetting {
  const char* getter;  // getCoordDistanceCoef
  const char* setter;  // setCoordDistanceCoef
  const char* group;   // TripDirectionSettings or ZudediZaradSettings
  const char* type;    // bool, int32, int64, double or TransportationType
  std::function<SettingValue()> read;
  std::function<void(const SettingValue&)> write;  // a value of the setting's own type
  // Needs the GIL; throws TypeError or ValueError for a value of another type.
  std::function<SettingValue(pybind11::handle)> fromPython;
};

const std::vector<NamedSetting>& namedSettings();

pybind11::object toPython(const SettingValue& value);

// Settings to apply: positions in namedSettings() and their values.
using SettingAssignments = std::vector<std::pair<size_t, SettingValue>>;

// From a dict {getter name: value} (None gives none). Needs the GIL; throws
// KeyError for an unknown name, TypeError or ValueError for a bad value.
SettingAssignments assignmentsFrom(const pybind11::object& settings);

void applyAssignments(const SettingAssignments& assignments);

// Applies assignments for its lifetime and then puts every setting back as it
// found it. Hold the library lock around it.
class AppliedSettings {
 public:
  explicit AppliedSettings(const SettingAssignments& assignments);
  ~AppliedSettings();
  AppliedSettings(const AppliedSettings&) = delete;
  AppliedSettings& operator=(const AppliedSettings&) = delete;

 private:
  std::vector<SettingValue> saved_;
};

}  // namespace razpy

// Every process-wide setting of TripDirectionSettings and ZudediZaradSettings,
// named by its getter and setter as C++ and Java name them, with typed access
// to its value: the one list that trippost's --set and the Python module's
// settings read.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "razazozovu/TransportationType.hpp"

namespace trippost {

// The getter and setter of a setting of type Value.
template <typename Value>
struct SettingAccess {
  Value (*get)();
  void (*set)(Value);
};

using SettingAccessors =
    std::variant<SettingAccess<bool>, SettingAccess<int32_t>, SettingAccess<int64_t>,
                 SettingAccess<double>, SettingAccess<razazozovu::TransportationType>>;

struct SettingEntry {
  const char* getter;  // getCoordDistanceCoef, isDebugMode
  const char* setter;  // setCoordDistanceCoef, setDebugMode
  const char* group;   // TripDirectionSettings or ZudediZaradSettings
  SettingAccessors access;
};

// Both groups' settings, TripDirectionSettings first, each in its class's order.
const std::vector<SettingEntry>& settingTable();

// The type's name as --set and the Python module show it: bool, int32,
// int64, double or TransportationType.
const char* settingTypeName(const SettingAccessors& access);

}  // namespace trippost

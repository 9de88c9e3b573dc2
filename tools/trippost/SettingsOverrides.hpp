// `--set NAME=VALUE`: changes one process-wide setting of
// TripDirectionSettings or ZudediZaradSettings, named by its getter
// (getCoordDistanceCoef, isDebugMode, getMotionActivity, ...).
#pragma once

#include <string>
#include <vector>

namespace trippost {

struct SettingDescription {
  std::string getter;  // the name --set takes
  std::string group;   // TripDirectionSettings or ZudediZaradSettings
  std::string type;    // bool, double, int32, int64 or TransportationType
  std::string value;   // the current value as text
};

// Every setting of both groups with its current value.
std::vector<SettingDescription> describeSettings();

// Applies "NAME=VALUE". Throws InputError for a missing '=', an unknown name
// (the message lists the known ones) or a value of the wrong type.
void applySetting(const std::string& assignment);

// Switches every part of the trip cleaning (bursts, speed spikes, stop drift)
// on or off: trippost cleans trips, as applications are advised to, unless
// told --no-clean.
void switchCleaning(bool on);

}  // namespace trippost

/*
 * Lets --set change one process-wide setting by its getter's name, and lists every setting with
 * its current value, all through the entries of settingTable(). Each entry holds a std::variant of
 * typed accessors. std::visit opens it, and the ValueKind chosen from the getter's return type
 * supplies the parser, the text form and the hint for that type. describeSettings and applySetting
 * only read the table; the setters they reach are the only state they change.
 */
#include "SettingsOverrides.hpp"

#include <optional>
#include <utility>
#include <variant>

#include "InputError.hpp"
#include "SettingTable.hpp"
#include "TextValues.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

namespace trippost {

namespace {

using razazozovu::TransportationType;
using razazozovu::TripDirectionSettings;

// How a setting of each value type is read from text, shown, and described
// to someone who gave the wrong text.
template <typename Value>
struct ValueKind;

template <>
struct ValueKind<bool> {
  static std::optional<bool> parse(const std::string& text) { return parseBool(text); }
  static std::string show(bool value) { return value ? "true" : "false"; }
  static constexpr const char* HINT = "true or false";
};

template <>
struct ValueKind<double> {
  static std::optional<double> parse(const std::string& text) { return parseDouble(text); }
  static std::string show(double value) { return formatNumber(value); }
  static constexpr const char* HINT = "a decimal number";
};

template <>
struct ValueKind<int32_t> {
  static std::optional<int32_t> parse(const std::string& text) { return parseInt32(text); }
  static std::string show(int32_t value) { return std::to_string(value); }
  static constexpr const char* HINT = "a whole number from -2147483648 to 2147483647";
};

template <>
struct ValueKind<int64_t> {
  static std::optional<int64_t> parse(const std::string& text) { return parseInt64(text); }
  static std::string show(int64_t value) { return std::to_string(value); }
  static constexpr const char* HINT = "a whole number";
};

template <>
struct ValueKind<TransportationType> {
  static std::optional<TransportationType> parse(const std::string& text) {
    return parseTransportationType(text);
  }
  static std::string show(TransportationType value) { return transportationTypeName(value); }
  static constexpr const char* HINT =
      "UNKNOWN, ACTIVITY_1, ACTIVITY_2, SUBWAY, ACTIVITY_4, ACTIVITY_5, ACTIVITY_6, PLANE or 0 "
      "to 7";
};

// Picks the ValueKind from the return type of the accessor's getter. Every alternative of
// SettingAccessors therefore needs a specialization above, or the visits below do not compile.
template <typename Access>
using KindOf = ValueKind<decltype(std::declval<Access>().get())>;

std::string shownValue(const SettingEntry& entry) {
  return std::visit([](auto access) { return KindOf<decltype(access)>::show(access.get()); },
                    entry.access);
}

// Stores the value the text gives; false when it gives none of the setting's type.
bool store(const SettingEntry& entry, const std::string& text) {
  return std::visit(
      [&](auto access) {
        const auto value = KindOf<decltype(access)>::parse(text);
        // The setter runs only when the parse succeeds, so a rejected value leaves the setting
        // unchanged.
        if (value) access.set(*value);
        return value.has_value();
      },
      entry.access);
}

const char* hint(const SettingEntry& entry) {
  return std::visit([](auto access) { return KindOf<decltype(access)>::HINT; }, entry.access);
}

}  // namespace

std::vector<SettingDescription> describeSettings() {
  std::vector<SettingDescription> result;
  for (const SettingEntry& entry : settingTable()) {
    result.push_back({entry.getter, entry.group, settingTypeName(entry.access), shownValue(entry)});
  }
  return result;
}

void applySetting(const std::string& assignment) {
  // Splits at the first '=', so the value may itself contain '=': "a=b=c" gives the name "a" and
  // the value "b=c".
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    throw InputError("--set " + assignment +
                     ": expected NAME=VALUE, for example getSignificantlyBigCoef=1.8");
  }
  // Only the name is trimmed before it is compared. The value goes to the parser exactly as given,
  // and only the error message shows it trimmed.
  const std::string name = trimmed(assignment.substr(0, equals));
  const std::string value = assignment.substr(equals + 1);
  // The name is compared exactly against each getter in table order. The first match is stored and
  // the search ends.
  for (const SettingEntry& entry : settingTable()) {
    if (name != entry.getter) continue;
    if (!store(entry, value)) {
      throw InputError("--set " + assignment + ": " + name + " is " +
                       settingTypeName(entry.access) + ", \"" + trimmed(value) + "\" is not " +
                       hint(entry));
    }
    return;
  }
  std::string known;
  // Joins every getter, in table order and separated by ", ", for the unknown-name message.
  for (const SettingEntry& entry : settingTable())
    known += std::string(known.empty() ? "" : ", ") + entry.getter;
  throw InputError("--set " + assignment + ": unknown setting \"" + name +
                   "\"; settings are named by their getter: " + known);
}

void switchCleaning(bool on) {
  // All three cleaning switches get the same value; no other setting is touched.
  TripDirectionSettings::setBurstCleaning(on);
  TripDirectionSettings::setSpeedCleaning(on);
  TripDirectionSettings::setStopDriftCleaning(on);
}

}  // namespace trippost

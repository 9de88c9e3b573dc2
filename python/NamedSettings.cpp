/*
 * Turns trippost's setting table into a static list of NamedSetting entries whose read, write and
 * fromPython all work on one variant type. fromPython checks a Python value's type and range and
 * prefixes any error with the getter name. assignmentsFrom uses it to turn a {getter: value} dict
 * into positions and values. applyAssignments writes those values; AppliedSettings first saves
 * every setting, then writes them, and restores all on destruction.
 */
#include "NamedSettings.hpp"

#include <limits>

#include "SettingTable.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

using razazozovu::TransportationType;

template <typename Value>
Value convertValue(py::handle value);

template <>
bool convertValue<bool>(py::handle value) {
  if (!py::isinstance<py::bool_>(value)) throw py::type_error("expected True or False");
  return value.cast<bool>();
}

template <typename Integer>
Integer convertInteger(py::handle value) {
  // Python's bool is a subclass of int, so True is refused explicitly rather than taken as 1.
  if (py::isinstance<py::bool_>(value) || !py::isinstance<py::int_>(value))
    throw py::type_error("expected an integer");
  const py::int_ number = py::reinterpret_borrow<py::int_>(value);
  // The bounds are compared as Python integers, so 2**31 for an int32 setting raises ValueError
  // before any cast is tried.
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
  // An int is accepted for a double setting, so 3 becomes 3.0, but a bool is refused.
  if (py::isinstance<py::bool_>(value) ||
      !(py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value)))
    throw py::type_error("expected a number");
  return value.cast<double>();
}

template <>
TransportationType convertValue<TransportationType>(py::handle value) {
  const py::object type = py::module_::import("razazozovu").attr("TransportationType");
  // A string is looked up among the enum's member names; any other value must be a
  // TransportationType instance.
  if (py::isinstance<py::str>(value)) {
    const py::dict members = type.attr("__members__");
    if (!members.contains(value)) throw py::value_error("not a TransportationType name");
    return members[value].cast<TransportationType>();
  }
  if (!py::isinstance(value, type))
    throw py::type_error("expected a TransportationType or its name");
  return value.cast<TransportationType>();
}

// write uses std::get<Value>, so it must receive the alternative this entry's read or fromPython
// produces. fromPython's errors come out as, for example, getCoordDistanceCoef: expected a number.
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
  std::vector<NamedSetting> table;
  for (const trippost::SettingEntry& setting : trippost::settingTable()) {
    table.push_back(std::visit(
        [&](auto access) {
          return entry(setting.getter, setting.setter, setting.group,
                       trippost::settingTypeName(setting.access), access.get, access.set);
        },
        setting.access));
  }
  return table;
}

size_t positionOf(const std::string& name) {
  const std::vector<NamedSetting>& all = namedSettings();
  for (size_t i = 0; i < all.size(); ++i)
    if (name == all[i].getter) return i;
  throw py::key_error("no setting named " + name + " (razazozovu.setting_types() lists them)");
}

}  // namespace

const std::vector<NamedSetting>& namedSettings() {
  // Built once on the first call; the positions in SettingAssignments index this order.
  static const std::vector<NamedSetting> all = makeTable();
  return all;
}

py::object toPython(const SettingValue& value) {
  return std::visit([](auto v) -> py::object { return py::cast(v); }, value);
}

SettingAssignments assignmentsFrom(const py::object& settings) {
  SettingAssignments assignments;
  // None yields an empty list, so a scope given None only holds the lock and restores.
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

// Saves every setting in table order, not just the assigned ones, so the destructor can restore
// each by index.
AppliedSettings::AppliedSettings(const SettingAssignments& assignments) {
  for (const NamedSetting& setting : namedSettings()) saved_.push_back(setting.read());
  applyAssignments(assignments);
}

AppliedSettings::~AppliedSettings() {
  const std::vector<NamedSetting>& all = namedSettings();
  for (size_t i = 0; i < all.size(); ++i) all[i].write(saved_[i]);
}

}  // namespace razpy

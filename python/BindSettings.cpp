// The settings of both groups: static accessors named as in C++ and Java
// (TripDirectionSettings.getCoordDistanceCoef(), .setCoordDistanceCoef(v)),
// the whole set by name (settings, setting_types, apply_settings) and
// settings_scope, which holds the library lock while given settings are in
// force and restores the previous ones on leaving.
#include <pybind11/stl.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Bindings.hpp"
#include "LibraryLock.hpp"
#include "NamedSettings.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

// Namespaces on the Python side, one type each.
struct TripDirectionGroup {};
// Empty tag types, one per Python class, because pybind11 registers each C++ type only once and
// both groups need their own class.
struct ZudediZaradGroup {};

// `with razazozovu.settings_scope({...}):` in one thread.
class SettingsScope {
 public:
  explicit SettingsScope(SettingAssignments assignments) : assignments_(std::move(assignments)) {}

  // The GIL is released while waiting, since the lock holder may be inside another scope's with
  // block and need the GIL to reach __exit__. The GIL is retaken before the settings are applied,
  // and the lock stays held until exit().
  void enter() {
    {
      py::gil_scoped_release release;
      lock_.emplace(libraryMutex());
    }
    applied_ = std::make_unique<AppliedSettings>(assignments_);
  }

  // Restores the saved settings before unlocking, so no other thread's library call sees this
  // scope's values or a half-restored set.
  void exit() {
    applied_.reset();
    lock_.reset();
  }

 private:
  SettingAssignments assignments_;
  std::optional<std::unique_lock<std::recursive_mutex>> lock_;
  std::unique_ptr<AppliedSettings> applied_;
};

// Binds only the settings whose group string equals the Python class name. Each lambda captures
// the index i, which stays valid because namedSettings() is built once and never changes.
template <typename Group>
void bindGroup(py::module_& m, const char* name, const char* doc) {
  py::class_<Group> group(m, name, doc);
  for (size_t i = 0; i < namedSettings().size(); ++i) {
    const NamedSetting& setting = namedSettings()[i];
    if (std::string(setting.group) != name) continue;
    group.def_static(setting.getter, [i] {
      return toPython(underLibraryLock([i] { return namedSettings()[i].read(); }));
    });
    group.def_static(setting.setter, [i](const py::object& value) {
      // Converted with the GIL held and before locking, so a bad value raises before anything is
      // written.
      const SettingValue typed = namedSettings()[i].fromPython(value);
      underLibraryLock([&] { namedSettings()[i].write(typed); });
    });
  }
}

void bindByName(py::module_& m) {
  m.def(
      "settings",
      [] {
        // Each read takes its own underLibraryLock call, because storing into the dict needs the
        // GIL that underLibraryLock releases.
        py::dict all;
        for (const NamedSetting& setting : namedSettings())
          all[setting.getter] = toPython(underLibraryLock([&] { return setting.read(); }));
        return all;
      },
      "Every setting's current value by its getter's name.");
  m.def(
      "setting_types",
      [] {
        py::dict all;
        for (const NamedSetting& setting : namedSettings()) all[setting.getter] = setting.type;
        return all;
      },
      "Every setting's type (bool, int32, int64, double, TransportationType) by its getter's "
      "name.");
  m.def(
      "apply_settings",
      [](const py::object& settings) {
        // Every name and value is checked first, so a KeyError, TypeError or ValueError leaves all
        // settings unchanged.
        const SettingAssignments assignments = assignmentsFrom(settings);
        underLibraryLock([&] { applyAssignments(assignments); });
      },
      py::arg("settings"), "Sets the settings named in a dict {getter name: value}, for good.");
  // __exit__ returns None, so an exception raised inside the with block still propagates after the
  // settings are restored.
  py::class_<SettingsScope>(m, "SettingsScope")
      .def("__enter__", [](SettingsScope& scope) { scope.enter(); })
      .def("__exit__", [](SettingsScope& scope, const py::args&) { scope.exit(); });
  // The settings are converted when settings_scope is called, before the with block starts; the
  // lock is taken only in __enter__.
  m.def(
      "settings_scope",
      [](const py::object& settings) { return SettingsScope(assignmentsFrom(settings)); },
      py::arg("settings"),
      "A context manager: holds the library lock, applies the settings {getter name: value} "
      "and restores the previous ones on leaving. Other threads' library calls wait meanwhile.");
}

}  // namespace

void bindSettings(py::module_& module) {
  bindGroup<TripDirectionGroup>(module, "TripDirectionSettings",
                                "Process-wide settings of the trip-directions pipeline.");
  bindGroup<ZudediZaradGroup>(module, "ZudediZaradSettings",
                              "Process-wide settings of the transportation classifier.");
  bindByName(module);
}

}  // namespace razpy

// evaluate_seed: one simulated trip through the application's loop with given
// settings, its figures as a dict. The settings apply, under the library lock,
// for this call only; other threads' calls wait, so each gets its own figures.
#include <pybind11/stl.h>

#include "Bindings.hpp"
#include "LibraryLock.hpp"
#include "NamedSettings.hpp"
#include "SeedEvaluation.hpp"
#include "sim/Scenario.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

py::dict figuresDict(const SeedFigures& f) {
  py::dict d;
  d["seed"] = f.seed;
  d["glitches"] = f.glitches.glitches;
  d["importantGlitches"] = f.glitches.importantGlitches;
  d["removed"] = f.glitches.removed;
  d["removedGlitches"] = f.glitches.removedGlitches;
  d["removedByDistance"] = f.glitches.removedByDistance;
  d["glitchesByDistance"] = f.glitches.glitchesByDistance;
  d["removedByTurns"] = f.glitches.removedByTurns;
  d["glitchesByTurns"] = f.glitches.glitchesByTurns;
  d["trips"] = f.route.trips;
  d["uncoveredTrips"] = f.route.uncoveredTrips;
  d["glitchesLeft"] = f.route.glitchesLeft;
  d["lengthErrorSum"] = f.route.lengthErrorSum;
  d["worstLengthError"] = f.route.worstLengthError;
  d["requests"] = f.requestCount;
  d["facadeSeconds"] = f.facadeSeconds;
  d["loopSeconds"] = f.loopSeconds;
  d["errors"] = f.errors;
  return d;
}

py::dict driveDict(const sim::Drive& drive) {
  py::dict d;
  d["points"] = drive.points;
  d["glitches"] = drive.glitches;
  d["gpsFixCount"] = drive.gpsFixCount;
  return d;
}

}  // namespace

void bindEvaluation(py::module_& module) {
  module.def(
      "simulate_drive",
      [](uint64_t seed, double minutes, int glitches) {
        const sim::Scenario scenario = [&] {
          py::gil_scoped_release release;
          return sim::makeScenario({seed, minutes, glitches});
        }();
        return driveDict(scenario.drive);
      },
      py::arg("seed"), py::arg("minutes") = 10.0, py::arg("glitches") = 3,
      "The street-grid drive of `seed`, as evaluate_seed simulates it: its points, the "
      "positions of its glitches and its GPS fix count. Raises ValueError for a trip the "
      "simulator refuses.");
  module.def(
      "evaluate_seed",
      [](uint64_t seed, double minutes, int glitches, const py::object& settings) {
        const SettingAssignments assignments = assignmentsFrom(settings);
        const SeedFigures figures = underLibraryLock([&] {
          const AppliedSettings applied(assignments);
          return evaluateSeed(seed, minutes, glitches);
        });
        return figuresDict(figures);
      },
      py::arg("seed"), py::arg("minutes") = 10.0, py::arg("glitches") = 3,
      py::arg("settings") = py::none(),
      "Simulates the street-grid drive of `seed` and runs it through the application's loop "
      "with `settings` ({getter name: value}, the others as they are), as `trippost eval` does "
      "for each seed. Returns its figures: the glitch tallies, the route tallies (trips, "
      "uncoveredTrips, glitchesLeft, lengthErrorSum, worstLengthError), requests, facadeSeconds, "
      "loopSeconds, errors. "
      "Raises ValueError for a trip the simulator refuses.");
}

}  // namespace razpy

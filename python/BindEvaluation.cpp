// The simulated evaluation, as `trippost eval` runs it: simulate_drive (one
// seed's trip), evaluate_trip (that trip through the application's loop with
// given settings, its figures as a dict) and summarize (the figures of many
// trips as the report `trippost eval --json` prints). Settings apply, under the
// library lock, for one call only; other threads' calls wait, so each gets its
// own figures. A real city is loaded once per process (CityCache).
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

#include "Bindings.hpp"
#include "CityCache.hpp"
#include "EvalReport.hpp"
#include "InputError.hpp"
#include "LibraryLock.hpp"
#include "NamedSettings.hpp"
#include "TripFiguresDict.hpp"
#include "sim/Evaluation.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

// Where and what one trip is: the arguments simulate_drive and evaluate_trip share.
struct TripPlace {
  std::string city;
  std::string directory;
  sim::TripSettings settings;
};

TripPlace tripPlace(double minutes, int glitches, const std::string& faults,
                    const std::string& city, const std::optional<std::string>& cityDir) {
  return {city, cityDir.value_or(""), {minutes, glitches, faults}};
}

// Runs `work(city)` under the library lock; a city or trip that cannot be had
// is a ValueError.
template <typename Work>
auto inCity(const TripPlace& place, Work&& work) {
  try {
    return underLibraryLock([&] { return work(loadedCity(place.city, place.directory)); });
  } catch (const trippost::InputError& e) {
    throw py::value_error(e.what());
  }
}

py::dict driveDict(const sim::Drive& drive) {
  py::dict d;
  d["points"] = drive.points;
  d["glitches"] = drive.glitches;
  d["gpsFixCount"] = drive.gpsFixCount;
  return d;
}

py::object summaryReport(const py::iterable& trips) {
  std::vector<sim::TripFigures> figures;
  for (const py::handle trip : trips) figures.push_back(figuresFrom(trip));
  const std::string text = [&] {
    py::gil_scoped_release release;
    return trippost::evalReportJson(sim::summarize(figures)).dump();
  }();
  return py::module_::import("json").attr("loads")(text);
}

}  // namespace

void bindEvaluation(py::module_& module) {
  module.def(
      "simulate_drive",
      [](uint64_t seed, double minutes, int glitches, const std::string& faults,
         const std::string& city, const std::optional<std::string>& cityDir) {
        const TripPlace place = tripPlace(minutes, glitches, faults, city, cityDir);
        const sim::SimulatedTrip trip = inCity(place, [&](const trippost::CityChoice& chosen) {
          return chosen.makeTrip(place.settings, seed);
        });
        return driveDict(trip.drive);
      },
      py::arg("seed"), py::arg("minutes") = 10.0, py::arg("glitches") = 3,
      py::arg("faults") = "mix", py::arg("city") = "grid", py::arg("city_dir") = py::none(),
      "The drive of `seed`, as evaluate_trip simulates it: its points, the positions of the "
      "points its faults displaced and its GPS fix count. Raises ValueError for a trip the "
      "simulator refuses or a city that cannot be loaded.");
  module.def(
      "evaluate_trip",
      [](uint64_t seed, double minutes, int glitches, const std::string& faults,
         const std::string& city, const std::optional<std::string>& cityDir,
         const py::object& settings) {
        const TripPlace place = tripPlace(minutes, glitches, faults, city, cityDir);
        const SettingAssignments assignments = assignmentsFrom(settings);
        const sim::TripFigures figures = inCity(place, [&](const trippost::CityChoice& chosen) {
          const AppliedSettings applied(assignments);
          return sim::evaluateTrip(chosen.world(), chosen.makeTrip(place.settings, seed));
        });
        return figuresDict(figures);
      },
      py::arg("seed"), py::arg("minutes") = 10.0, py::arg("glitches") = 3,
      py::arg("faults") = "mix", py::arg("city") = "grid", py::arg("city_dir") = py::none(),
      py::arg("settings") = py::none(),
      "Simulates the trip of `seed` (city 'grid' with `glitches` spikes, or 'gothenburg' "
      "from `city_dir`, trippost's default folder when None, with the fault plan `faults`) "
      "and runs it through the application's loop with `settings` ({getter name: value}, the "
      "others as they are), as `trippost eval` does for each seed. Returns its figures as a "
      "dict for summarize. Raises ValueError for a trip the simulator refuses or a city that "
      "cannot be loaded.");
  module.def("summarize", &summaryReport, py::arg("trips"),
             "The figures of evaluate_trip's trips added up in the order given (seed order "
             "for trippost's sums), as the report `trippost eval --json` prints without its "
             "city, minutes, faults and glitchesPerTrip.");
}

}  // namespace razpy

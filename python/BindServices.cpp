// The three services. Every call runs under the library lock with the GIL
// released; arguments are converted before and results after it.
#include <pybind11/stl.h>

#include <memory>
#include <string>
#include <vector>

#include "Bindings.hpp"
#include "LibraryLock.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/LogSink.hpp"
#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/TripScoreInterface.hpp"

namespace razpy {

namespace py = pybind11;

namespace {

using namespace razazozovu;
using Points = std::vector<RoadEventPoint>;
using Distances = std::vector<int64_t>;
using Facade = ListImportantPointsInterface;

// Registers the facade with a shared_ptr holder, so the shared_ptr that Facade::get() returns owns
// the Python object. Each method converts its arguments while the GIL is held. It then runs the
// single library call inside underLibraryLock. The result is converted only after that returns and
// the GIL is back, so no lambda given to underLibraryLock touches a Python object.
void bindFacade(py::module_& m) {
  py::class_<Facade, std::shared_ptr<Facade>>(
      m, "ListImportantPointsInterface",
      "A trip's important points, its directions requests and their refinement. The computing "
      "operations record failures (has_error, error_message) instead of raising.")
      .def_static(
          "get", [] { return underLibraryLock([] { return Facade::get(); }); },
          "A new, independent facade.")
      .def(
          "set_road_event_points",
          [](Facade& f, const Points& points) {
            // The [&] capture is sound because underLibraryLock calls the lambda before it
            // returns, and points is already a C++ vector by then.
            underLibraryLock([&] { f.setRoadEventPoints(points); });
          },
          py::arg("points"))
      .def("get_road_event_points",
           [](Facade& f) { return underLibraryLock([&] { return f.getRoadEventPoints(); }); })
      .def("get_important_points",
           [](Facade& f) { return underLibraryLock([&] { return f.getImportantPoints(); }); })
      .def("get_important_point_indices",
           [](Facade& f) { return underLibraryLock([&] { return f.getImportantPointIndices(); }); })
      .def("get_dropped_point_indices",
           [](Facade& f) { return underLibraryLock([&] { return f.getDroppedPointIndices(); }); })
      .def(
          "get_points_of_suspected_distances",
          [](Facade& f, const Distances& legs) {
            // The result comes back from underLibraryLock by value and becomes a Python list only
            // once the GIL is retaken.
            return underLibraryLock([&] { return f.getPointsOfSuspectedDistances(legs); });
          },
          py::arg("leg_distances"))
      .def(
          "refine_road_event_points",
          [](Facade& f, const Distances& legs) {
            return underLibraryLock([&] { return f.refineRoadEventPoints(legs); });
          },
          py::arg("leg_distances"))
      .def(
          "refine_points_with_turn_filter",
          [](Facade& f, const Distances& legs, const std::vector<double>& turns) {
            // Both vectors are converted from Python before the lock is taken, so a wrong element
            // type raises TypeError without any library call.
            return underLibraryLock([&] { return f.refinePointsWithTurnFilter(legs, turns); });
          },
          py::arg("leg_distances"), py::arg("turn_scores"))
      .def("has_error", [](Facade& f) { return underLibraryLock([&] { return f.hasError(); }); })
      .def("error_message",
           [](Facade& f) { return underLibraryLock([&] { return f.getErrorMessage(); }); });
}

// RoadEventPoint elements and TransportationParams convert through the record types that
// bindRecords registers; the module adds records before the services.
void bindClassifier(py::module_& m) {
  using Classifier = TransportationClassifierInterface;
  py::class_<Classifier, std::shared_ptr<Classifier>>(
      m, "TransportationClassifierInterface",
      "How much a trip looks like a subway ride and like a flight.")
      .def_static("get", [] { return underLibraryLock([] { return Classifier::get(); }); })
      .def(
          "classify",
          [](Classifier& c, const Points& points, const TransportationParams& params) {
            // underLibraryLock's auto return type yields classify's result as a value, so nothing
            // refers into library state once the lock is released.
            return underLibraryLock([&] { return c.classify(points, params); });
          },
          py::arg("points"), py::arg("params"));
}

// Each method takes the library lock on its own. Another thread's library call may therefore run
// between reset, init and calc_score unless this thread holds a settings_scope around them.
void bindScore(py::module_& m) {
  using Score = TripScoreInterface;
  py::class_<Score, std::shared_ptr<Score>>(m, "TripScoreInterface",
                                            "A handle on the process-wide trip score tracker.")
      .def_static("get", [] { return underLibraryLock([] { return Score::get(); }); })
      .def(
          "reset",
          [](Score& s, int64_t startTime, double startLat, double startLongit) {
            underLibraryLock([&] { s.reset(startTime, startLat, startLongit); });
          },
          py::arg("start_time"), py::arg("start_lat"), py::arg("start_longit"))
      .def("init", [](Score& s) { underLibraryLock([&] { s.init(); }); })
      .def(
          "calc_score",
          [](Score& s, int64_t endTime, int64_t confirmed, double endLat, double endLongit) {
            underLibraryLock([&] { s.calcScore(endTime, confirmed, endLat, endLongit); });
          },
          py::arg("end_time"), py::arg("confirm_trip_ended_timestamp"), py::arg("end_lat"),
          py::arg("end_longit"))
      .def("get_latest_score_msg",
           [](Score& s) { return underLibraryLock([&] { return s.getLatestScoreMsg(); }); });

  // A module-level function, since ProcForScore::getLevel is called without an instance; it still
  // runs under the library lock like the methods.
  m.def(
      "report_driving_event",
      [](bool newPeriod, double magnitude, int32_t kind) {
        return underLibraryLock([&] { return ProcForScore::getLevel(newPeriod, magnitude, kind); });
      },
      py::arg("new_period"), py::arg("magnitude"), py::arg("kind"),
      "Counts a driving event toward the score tracker and returns its severity level "
      "(ProcForScore::getLevel).");
}

// Matches setLogSink's function-pointer type and ignores its priority and both strings, so
// installing it drops every log line.
void discardLine(LogPriority, const char*, const char*) {}

void bindLog(py::module_& m) {
  // True passes a null sink and False passes the no-op discardLine. The docstring says that with
  // True, lines go to standard error as they do at startup.
  m.def(
      "set_log_enabled",
      [](bool enabled) { underLibraryLock([&] { setLogSink(enabled ? nullptr : &discardLine); }); },
      py::arg("enabled"),
      "Whether the library's log lines (facade creations, recorded failures) go to standard "
      "error, as they do at first.");
}

}  // namespace

// The four helpers register separate names on the same module and never call one another.
void bindServices(py::module_& module) {
  bindFacade(module);
  bindClassifier(module);
  bindScore(module);
  bindLog(module);
}

}  // namespace razpy

/*
 * Converts sim::TripFigures to a Python dict keyed by field name, and back. The field lists in
 * eachFaultField and eachTripField serve both directions: given const references they fill a dict,
 * given mutable ones they read one. The nested byKind list and the faults total are handled
 * outside those lists, as dicts of FaultFigures.
 */
#include "TripFiguresDict.hpp"

#include <pybind11/stl.h>

#include <type_traits>

namespace razpy {

namespace py = pybind11;

namespace {

// Calls visit(name, field) for every field, so that both directions list the
// fields once.
template <typename Faults, typename Visit>
void eachFaultField(Faults& f, Visit&& visit) {
  visit("faults", f.faults);
  visit("points", f.points);
  visit("important", f.important);
  visit("removed", f.removed);
  visit("removedByDistance", f.removedByDistance);
  visit("left", f.left);
  visit("faultsLeft", f.faultsLeft);
}

template <typename Trip, typename Visit>
void eachTripField(Trip& t, Visit&& visit) {
  visit("seed", t.seed);
  visit("removed", t.removed);
  visit("removedByDistance", t.removedByDistance);
  visit("removedByTurns", t.removedByTurns);
  visit("importantPoints", t.importantPoints);
  visit("finalPoints", t.finalPoints);
  visit("drivenMetres", t.drivenMetres);
  visit("routeMetres", t.routeMetres);
  visit("truePathNear", t.truePathNear);
  visit("routeNearTrue", t.routeNearTrue);
  visit("failed", t.failed);
  visit("firstError", t.firstError);
  visit("uncovered", t.uncovered);
  visit("requests", t.requests);
  visit("librarySeconds", t.librarySeconds);
  visit("directionsSeconds", t.directionsSeconds);
}

py::dict faultDict(const sim::FaultFigures& f) {
  py::dict d;
  eachFaultField(f, [&](const char* name, const auto& field) { d[name] = field; });
  return d;
}

sim::FaultFigures faultFrom(const py::handle& dict) {
  sim::FaultFigures f;
  eachFaultField(f, [&](const char* name, auto& field) {
    // decay_t strips the reference to give the field's own type; a missing key surfaces as
    // Python's KeyError through pybind11.
    field = dict[name].cast<std::decay_t<decltype(field)>>();
  });
  return f;
}

}  // namespace

py::dict figuresDict(const sim::TripFigures& figures) {
  py::dict d;
  eachTripField(figures, [&](const char* name, const auto& field) { d[name] = field; });
  py::list byKind;
  for (const sim::FaultFigures& kind : figures.byKind) byKind.append(faultDict(kind));
  d["byKind"] = byKind;
  // faults is not in eachTripField, so it is written here as a nested dict.
  d["faults"] = faultDict(figures.faults);
  return d;
}

sim::TripFigures figuresFrom(const py::handle& dict) {
  sim::TripFigures figures;
  eachTripField(figures, [&](const char* name, auto& field) {
    field = dict[name].cast<std::decay_t<decltype(field)>>();
  });
  const py::list byKind = dict["byKind"].cast<py::list>();
  // The list must be as long as byKind in a default-built TripFigures, with one dict per fault
  // kind in the same order.
  if (byKind.size() != figures.byKind.size())
    throw py::value_error("byKind: one entry per fault kind expected");
  for (size_t kind = 0; kind < figures.byKind.size(); ++kind)
    figures.byKind[kind] = faultFrom(byKind[kind]);
  figures.faults = faultFrom(dict["faults"]);
  return figures;
}

}  // namespace razpy

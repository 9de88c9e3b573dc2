/*
 * Converts an evaluation summary into one JSON object. Ratios that are NaN become null. Each fault
 * kind with at least one fault gets its own entry under byFault, and allFaults gives the total
 * over all kinds. Timings are reported in milliseconds per trip.
 */
#include "EvalReport.hpp"

#include <cmath>

namespace trippost {

namespace {

using nlohmann::json;
using sim::EvalSummary;
using sim::FaultFigures;
using sim::FaultKind;

// NaN, the summary's mark for a ratio it cannot compute, becomes an explicit null.
json number(double x) { return std::isnan(x) ? json(nullptr) : json(x); }
json faultJson(const FaultFigures& f, double precision, double recall) {
  return {{"faults", f.faults},
          {"points", f.points},
          {"important", f.important},
          {"removed", f.removed},
          {"removedByDistance", f.removedByDistance},
          {"pointsLeft", f.left},
          {"faultsLeft", f.faultsLeft},
          {"precision", number(precision)},
          {"recall", number(recall)}};
}

}  // namespace

json evalReportJson(const EvalSummary& s) {
  json byFault = json::object();
  for (FaultKind kind : kReportedKinds) {
    const FaultFigures& f = s.byKind.at(static_cast<size_t>(kind));
    // Kinds with no faults are left out, so byFault can be an empty object.
    if (f.faults > 0)
      byFault[sim::faultName(kind)] = faultJson(f, s.precision(kind), s.recall(kind));
  }
  // Held as a double for the per-trip millisecond divisions below.
  const double trips = s.trips;
  // Keys named for glitches carry the totals over all fault kinds. For example, "glitches" is
  // faults.points and "glitchesLeft" is faults.left.
  return {
      {"scenarios", s.trips},
      {"glitches", s.faults.points},
      {"importantGlitches", s.faults.important},
      {"removed", s.removed},
      {"removedGlitches", s.faults.removed},
      {"removedGood", s.removedGood()},
      {"precision", number(s.precision())},
      {"recall", number(s.recall())},
      {"byDistance", {{"removed", s.removedByDistance}, {"glitches", s.faults.removedByDistance}}},
      {"byTurns", {{"removed", s.removedByTurns}}},
      {"byFault", byFault},
      {"allFaults", faultJson(s.faults, s.precision(), s.recall())},
      {"glitchesLeft", s.faults.left},
      {"faultsLeft", s.faults.faultsLeft},
      {"routeLengthError",
       {{"mean", number(s.meanLengthError())},
        {"worst", s.worstLengthError},
        {"worstSeed", s.worstLengthSeed}}},
      {"routeShape",
       {{"toleranceMetres", sim::kShapeTolerance},
        {"truePathNearRoute", number(s.meanTruePathNear())},
        {"routeNearTruePath", number(s.meanRouteNearTrue())},
        {"tripsBothAtLeast95", number(s.shapeMatchShare())}}},
      {"importantPoints",
       {{"initialPerTrip", number(s.perTrip(static_cast<double>(s.importantPoints)))},
        {"finalPerTrip", number(s.perTrip(static_cast<double>(s.finalPoints)))},
        {"keptShare", number(s.keptShare())}}},
      {"tripsWithErrors", s.failedTrips},
      {"firstError", s.firstError},
      {"uncoveredTrips", s.uncoveredTrips},
      {"requestsPerTrip", number(s.perTrip(static_cast<double>(s.requests)))},
      {"fewestRequests", s.fewestRequests},
      {"mostRequests", s.mostRequests},
      {"libraryMillisecondsPerTrip", s.librarySeconds * 1000.0 / trips},
      {"directionsMillisecondsPerTrip", s.directionsSeconds * 1000.0 / trips},
  };
}

}  // namespace trippost

// eval: many simulated trips through the whole loop, scored against their
// ground truth (sim/Evaluation), once or once per value of a swept setting.
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Commands.hpp"
#include "EvalReport.hpp"
#include "InputError.hpp"
#include "SettingsOverrides.hpp"
#include "SweepChart.hpp"
#include "TextFile.hpp"
#include "TextValues.hpp"
#include "sim/Evaluation.hpp"

namespace trippost {

namespace {

using nlohmann::json;
using sim::EvalSummary;
using sim::FaultFigures;
using sim::FaultKind;

// Seeds run from 1 to options.seeds in order, each trip made with the same settings, and every
// evaluation is added to one summary. An InputError from makeTrip stops the whole run.
EvalSummary runSeeds(const CityChoice& city, const EvalOptions& options) {
  const sim::TripSettings settings{options.minutes, options.glitches, options.city.faults};
  EvalSummary summary;
  for (int seed = 1; seed <= options.seeds; ++seed) {
    const sim::SimulatedTrip trip = city.makeTrip(settings, static_cast<uint64_t>(seed));
    summary.add(sim::evaluateTrip(city.world(), trip));
  }
  return summary;
}

// NaN prints as "n/a".
std::string text(double x, int decimals) { return std::isnan(x) ? "n/a" : fixed(x, decimals); }
std::string percent(double share) {
  // A share of 0.1234 prints as "12.3 %"; NaN prints as "n/a".
  return std::isnan(share) ? "n/a" : fixed(share * 100.0, 1) + " %";
}

std::string header(const EvalOptions& options) {
  std::ostringstream text;
  text << options.seeds << " trips (seeds 1 to " << options.seeds << ") in " << options.city.city
       << ", " << formatMinutes(options.minutes) << " minutes, faults ";
  // Only the grid with the mix setting is described by its spike count per trip. Every other case
  // names the faults setting.
  if (options.city.city == "grid" && options.city.faults == "mix")
    text << options.glitches << " spikes each";
  else
    text << options.city.faults;
  return text.str();
}

void faultTable(const EvalSummary& s, std::ostream& out) {
  // The header widths must match the widths in the row lambda, or the columns stop lining up.
  out << "  " << std::left << std::setw(11) << "fault" << std::right << std::setw(7) << "faults"
      << std::setw(8) << "points" << std::setw(10) << "important" << std::setw(9) << "removed"
      << std::setw(13) << "by distance" << std::setw(7) << "left" << std::setw(12) << "faults left"
      << std::setw(11) << "precision" << std::setw(8) << "recall"
      << "\n";
  const auto row = [&](const std::string& name, const FaultFigures& f, double precision,
                       double recall) {
    out << "  " << std::left << std::setw(11) << name << std::right << std::setw(7) << f.faults
        << std::setw(8) << f.points << std::setw(10) << f.important << std::setw(9) << f.removed
        << std::setw(13) << f.removedByDistance << std::setw(7) << f.left << std::setw(12)
        << f.faultsLeft << std::setw(11) << text(precision, 3) << std::setw(8) << text(recall, 3)
        << "\n";
  };
  // Kinds with no faults in any trip are left out. The "all" row always prints.
  for (FaultKind kind : kReportedKinds) {
    const FaultFigures& f = s.byKind.at(static_cast<size_t>(kind));
    if (f.faults > 0) row(sim::faultName(kind), f, s.precision(kind), s.recall(kind));
  }
  row("all", s.faults, s.precision(), s.recall());
}

void printSummary(const EvalSummary& s, std::ostream& out) {
  const auto row = [&](const std::string& label, const std::string& value) {
    out << "  " << std::left << std::setw(20) << label << value << "\n";
  };
  row("removed points", std::to_string(s.removed) + ": " + std::to_string(s.faults.removed) +
                            " fault points, " + std::to_string(s.removedGood()) +
                            " good points (by distance " + std::to_string(s.removedByDistance) +
                            ", by turns " + std::to_string(s.removedByTurns) + ")");
  row("precision", text(s.precision(), 3) + "  (removed points that were faults)");
  row("recall", text(s.recall(), 3) + "  (important fault points that were removed)");
  faultTable(s, out);
  // This note comes after the table so it explains the columns just printed.
  out << "  (precision of a kind: its removed points against the good points removed; left:\n"
         "   fault points among the final route's points)\n";
  row("route length", "error " + percent(s.meanLengthError()) + " mean, " +
                          percent(s.worstLengthError) + " worst (seed " +
                          std::to_string(s.worstLengthSeed) +
                          "), final route against the road driven");
  row("route shape", percent(s.meanTruePathNear()) +
                         " of the road driven within 25 m of the final route, " +
                         percent(s.meanRouteNearTrue()) + " of the final route within 25 m of it;");
  row("", "both at least 95 % in " + percent(s.shapeMatchShare()) + " of the trips");
  row("important points", text(s.perTrip(static_cast<double>(s.importantPoints)), 1) +
                              " per trip first, " +
                              text(s.perTrip(static_cast<double>(s.finalPoints)), 1) + " kept (" +
                              percent(s.keptShare()) + ")");
  row("failed trips",
      std::to_string(s.failedTrips) + (s.firstError.empty() ? "" : ", first: " + s.firstError));
  row("uncovered trips",
      std::to_string(s.uncoveredTrips) + "  (requests left an important point out)");
  row("requests per trip", text(s.perTrip(static_cast<double>(s.requests)), 2) + "  (fewest " +
                               std::to_string(s.fewestRequests) + ", most " +
                               std::to_string(s.mostRequests) + ")");
  // Seconds summed over all trips are divided by the trip count and scaled to milliseconds.
  row("time per trip", fixed(s.librarySeconds * 1000.0 / s.trips, 3) + " ms in the library, " +
                           fixed(s.directionsSeconds * 1000.0 / s.trips, 1) +
                           " ms in the directions service");
}

// "NAME=v1,v2,...": the setting's name and its values as text.
std::pair<std::string, std::vector<std::string>> sweepValues(const std::string& sweep) {
  // Rejects a missing '=', an empty name ("=1,2") and an empty value list ("x="). Each value must
  // parse as a number, but it is kept as trimmed text so it can be passed to applySetting as
  // written. For example, "x=1,2.5" gives x and {"1", "2.5"}.
  const size_t equals = sweep.find('=');
  if (equals == std::string::npos || equals == 0 || equals + 1 == sweep.size())
    throw InputError("--sweep " + sweep + ": expected NAME=v1,v2,...");
  std::vector<std::string> values;
  std::stringstream list(sweep.substr(equals + 1));
  for (std::string value; std::getline(list, value, ',');) {
    if (!parseDouble(value))
      throw InputError("--sweep " + sweep + ": \"" + value + "\" is not a number");
    values.push_back(trimmed(value));
  }
  return {sweep.substr(0, equals), values};
}

void runSweep(const CityChoice& city, const EvalOptions& options, std::ostream& out) {
  // A malformed sweep throws here, before any setting is changed or any trip is run.
  const auto [name, values] = sweepValues(options.sweep);
  SweepChart chart;
  chart.setting = name;
  chart.title = "How " + name + " moves the outcome";
  chart.subtitle = "trippost eval --sweep: " + header(options);
  json runs = json::array();
  for (const std::string& value : values) {
    // The setting is changed before the seeds run. This function never restores it, so each value
    // stays in effect until the next one replaces it.
    applySetting(name + "=" + value);
    const EvalSummary summary = runSeeds(city, options);
    // sweepValues has already checked that each value parses, so the dereference has a value.
    chart.points.push_back({*parseDouble(value), summary.precision(), summary.recall(),
                            summary.meanLengthError(), summary.shapeMatchShare()});
    json run = evalReportJson(summary);
    run["value"] = *parseDouble(value);
    runs.push_back(run);
    if (!options.json) {
      out << name << " = " << value << "\n";
      printSummary(summary, out);
    }
  }
  // The chart is written in both modes, after every run and before any JSON output.
  writeTextFileAtomically(options.chart, sweepChartSvg(chart));
  if (options.json) {
    // JSON mode prints a single document holding every run, each run tagged with its value.
    out << json{{"city", options.city.city},
                {"minutes", options.minutes},
                {"faults", options.city.faults},
                {"setting", name},
                {"runs", runs},
                {"chart", options.chart}}
               .dump(2)
        << "\n";
    return;
  }
  out << "chart               " << options.chart << "\n";
}

}  // namespace

void runEval(const EvalOptions& options, std::ostream& out) {
  // Seed counts below 1 are rejected before any city is loaded.
  if (options.seeds < 1)
    throw InputError("--seeds " + std::to_string(options.seeds) + ": at least one scenario");
  const CityChoice city(options.city);
  if (!options.sweep.empty()) {
    // In text mode the header is printed once, before all sweep runs.
    if (!options.json) out << "trippost eval: " << header(options) << "\n";
    runSweep(city, options, out);
    return;
  }
  const EvalSummary summary = runSeeds(city, options);
  // JSON mode adds the run's options next to the summary's figures.
  if (options.json) {
    json report = evalReportJson(summary);
    report["city"] = options.city.city;
    report["minutes"] = options.minutes;
    report["faults"] = options.city.faults;
    report["glitchesPerTrip"] = options.glitches;
    out << report.dump(2) << "\n";
    return;
  }
  out << "trippost eval: " << header(options) << "\n";
  printSummary(summary, out);
}

}  // namespace trippost

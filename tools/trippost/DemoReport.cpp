/*
 * Builds the demo report and renders it. makeDemoReport runs one simulated trip through the
 * important-points loop, the transportation classifier and a score replay. The text lines, JSON,
 * map layers and SVG caption only read the DemoReport it fills, so it must come first. In a real
 * city each simulated fault gets a FaultStory that follows its points through the loop's
 * important, removed and final sets. On the grid, the glitch indices are tallied instead. The
 * loop's sorted index lists let membership tests use binary search.
 */
#include "DemoReport.hpp"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <sstream>

#include "JsonValues.hpp"
#include "TextValues.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace trippost {

namespace {

using nlohmann::json;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr uint64_t kGothenburgDemoSeed = 196;

// Seed 4 in the grid; in Gothenburg a seed whose barrier fault (a fix on the
// other carriageway) is found as a detour and removed by distance.
uint64_t defaultDemoSeed(bool realCity) {
  // On the grid this is the seed of the default scenario parameters.
  return realCity ? kGothenburgDemoSeed : sim::defaultScenarioParams().seed;
}

// True only when the seed was not given and the minutes are the default. On top of that, a real
// city needs faults still set to "mix", and the grid needs the default glitch count. Each city
// checks only the fault setting it uses, which matches what scenarioText shows for it.
bool isEmbeddedDefault(const DemoOptions& options, bool realCity) {
  return !options.seedGiven && options.scenario.minutes == sim::defaultScenarioParams().minutes &&
         (realCity ? options.city.faults == "mix"
                   : options.scenario.glitches == sim::defaultScenarioParams().glitches);
}

// Precondition: sorted is in ascending order, as the LoopIndices lists are. binary_search gives no
// reliable answer on an unsorted list.
bool within(const std::vector<int64_t>& sorted, int64_t index) {
  return std::binary_search(sorted.begin(), sorted.end(), index);
}

// Joins the indices with commas, so {3, 17, 42} gives "3, 17, 42". An empty list gives "none".
std::string indexList(const std::vector<int64_t>& indices) {
  if (indices.empty()) return "none";
  std::string text;
  // text is empty only before the first index, so no separator comes first.
  for (int64_t index : indices) text += (text.empty() ? "" : ", ") + std::to_string(index);
  return text;
}

int countType(const std::vector<RoadEventPoint>& points, PointType type) {
  return static_cast<int>(std::count_if(
      points.begin(), points.end(), [type](const RoadEventPoint& p) { return p.mtype == type; }));
}

// The span shows only the ends: indices {12, 13, 14} give "12-14", a single index gives itself,
// and no indices give "nowhere". For example, "<fault name> 12-14: 2 important, suspected, 1
// removed, some left in the final route".
std::string storyText(const FaultStory& story) {
  const std::vector<size_t>& indices = story.indices;
  const std::string where = indices.empty()       ? std::string("nowhere")
                            : indices.size() == 1 ? std::to_string(indices.front())
                                                  : std::to_string(indices.front()) + "-" +
                                                        std::to_string(indices.back());
  return std::string(sim::faultName(story.kind)) + " " + where + ": " +
         (story.important.empty() ? "no important point"
                                  : std::to_string(story.important.size()) + " important, " +
                                        (story.suspected ? "suspected, " : "") +
                                        std::to_string(story.removedPoints.size()) + " removed" +
                                        (story.left ? ", some left in the final route" : ""));
}

// For each fault index, important and removed are tested by binary search on the sorted loop
// lists. left is found by a linear search of finalIndices, which is not assumed sorted. suspected
// is set when any suspected place's middle index equals the index. removed is set from
// removedPoints only after the loop. text comes last because storyText reads every other field.
FaultStory faultStory(const sim::Fault& fault, const sim::LoopOutcome& outcome,
                      const sim::LoopIndices& loop) {
  FaultStory story;
  story.kind = fault.kind;
  story.indices = fault.indices;
  for (size_t i : fault.indices) {
    const auto index = static_cast<int64_t>(i);
    if (within(loop.important, index)) story.important.push_back(index);
    if (within(loop.removed, index)) story.removedPoints.push_back(index);
    if (std::find(outcome.finalIndices.begin(), outcome.finalIndices.end(), index) !=
        outcome.finalIndices.end()) {
      story.left = true;
    }
    for (const sim::SuspectedPlace& p : outcome.suspectedPlaces)
      story.suspected = story.suspected || p.middleIndex == index;
  }
  story.removed = !story.removedPoints.empty();
  story.text = storyText(story);
  return story;
}

std::vector<razazozovu::TransportationResult> classify(const sim::Drive& drive) {
  razazozovu::TransportationParams params;
  params.expectedGPSPointCount = drive.gpsFixCount;
  // The classifier gets the drive's GPS fix count as its expected GPS point count.
  return razazozovu::TransportationClassifierInterface::get()->classify(drive.points, params);
}

ScoreReplayResult score(const sim::Drive& drive) {
  // Replays the drive's driving events over the span between the first and last trip points.
  return replayScore(scoreEventsOf(drive.events), tripEndsOf(drive.points));
}

// The glitches, and of them those among the important and the removed points.
void findGlitches(DemoReport& report) {
  const sim::Drive& drive = report.trip.drive;
  // assign replaces any earlier glitches, but the two lists below are appended to, so this runs
  // once per report.
  report.glitches.assign(drive.glitches.begin(), drive.glitches.end());
  for (int64_t g : report.glitches) {
    // Both tests rely on report.loop already being filled.
    if (within(report.loop.important, g)) report.importantGlitches.push_back(g);
    if (within(report.loop.removed, g)) report.removedGlitches.push_back(g);
  }
}

// For example, 12345 metres gives "12.3".
std::string kilometres(double metres) { return fixed(metres / 1000.0, 1); }

std::string scenarioText(const DemoReport& report) {
  const DemoOptions& options = report.options;
  // A real city shows its faults setting and the grid its glitch count. This matches what
  // isEmbeddedDefault checks for each.
  return "seed " + std::to_string(report.seed) + (report.realCity ? " in Gothenburg, " : ", ") +
         formatMinutes(options.scenario.minutes) + " minutes, " +
         (report.realCity ? "faults " + options.city.faults
                          : std::to_string(options.scenario.glitches) + " glitches") +
         (report.embeddedDefault ? " (the embedded default)" : "");
}

std::string tripText(const sim::Drive& drive) {
  return std::to_string(drive.points.size()) + " points: " + std::to_string(drive.gpsFixCount) +
         " GPS fixes, " + std::to_string(countType(drive.points, PointType::CORNERING)) +
         " cornering, " + std::to_string(countType(drive.points, PointType::EVENT)) +
         " hard braking; " + kilometres(drive.drivenMetres) + " km driven";
}

std::string detoursText(const sim::LoopOutcome& outcome) {
  // For example, "2 suspected places around trip indices 40, 112". With no places the index list
  // is left off.
  std::string detours = std::to_string(outcome.suspectedPlaces.size()) + " suspected places";
  if (!outcome.suspectedPlaces.empty()) {
    std::vector<int64_t> middles;
    for (const sim::SuspectedPlace& p : outcome.suspectedPlaces) middles.push_back(p.middleIndex);
    detours += " around trip indices " + indexList(middles);
  }
  return detours;
}

// An empty classifier answer gives an empty string.
std::string classifierText(const std::vector<razazozovu::TransportationResult>& classes) {
  std::string text;
  for (const razazozovu::TransportationResult& r : classes) {
    text += (text.empty() ? "" : ", ") + transportationTypeName(r.type) + " " +
            formatConfidence(r.confidence);
  }
  return text;
}

std::string scoreText(const DemoReport& report) {
  const razazozovu::ScoreRec& s = report.score.score;
  return "acceleration " + std::to_string(s.accelScore) + ", cornering " +
         std::to_string(s.corneringScore) + ", fuel " + std::to_string(s.fuelScore) + ", total " +
         std::to_string(s.totalScore) + " (" + std::to_string(report.trip.drive.events.size()) +
         " driving events)";
}

// A line per fault in a real city; one line for the grid's glitches.
void addFaultLines(const DemoReport& report,
                   const std::function<void(const std::string&, const std::string&)>& line) {
  // On the grid the counts come from figures.faults, the evaluation's tallies, not from the
  // importantGlitches lists.
  if (!report.realCity) {
    line("glitches", indexList(report.glitches) + ": " +
                         std::to_string(report.figures.faults.important) +
                         " among the important points, " +
                         std::to_string(report.figures.faults.removed) + " removed");
    return;
  }
  // Only the first story's line carries the "faults" label. Later lines get an empty label, so
  // they line up under it. With no stories the label is still "faults", and the line reads "none".
  std::string label = "faults";
  for (const FaultStory& story : report.faults) {
    line(label, story.text);
    label.clear();
  }
  if (report.faults.empty()) line(label, "none");
}

json suspectedPlacesJson(const std::vector<sim::SuspectedPlace>& places) {
  json list = json::array();
  for (const sim::SuspectedPlace& p : places) {
    list.push_back({{"previousIndex", p.previousIndex},
                    {"middleIndex", p.middleIndex},
                    {"nextIndex", p.nextIndex},
                    {"bypassDistance", p.bypassDistance}});
  }
  return list;
}

json faultsJson(const std::vector<FaultStory>& stories) {
  json list = json::array();
  for (const FaultStory& s : stories) {
    list.push_back({{"kind", sim::faultName(s.kind)},
                    {"indices", s.indices},
                    {"important", s.important},
                    {"removed", s.removedPoints},
                    {"suspected", s.suspected},
                    {"leftInFinalRoute", s.left}});
  }
  return list;
}

std::string captionTitle(const DemoReport& report) {
  // A real city counts the fault stories with any removed point against all simulated faults. The
  // grid counts removed glitch points against glitch points from the figures. Both titles end with
  // the total of removed points.
  const auto faultsRemoved = std::count_if(report.faults.begin(), report.faults.end(),
                                           [](const FaultStory& s) { return s.removed; });
  const std::string removed = std::to_string(report.figures.removed) + " points removed";
  if (report.realCity) {
    return "trippost demo in Gothenburg, seed " + std::to_string(report.seed) + ": " +
           std::to_string(faultsRemoved) + " of " + std::to_string(report.trip.faults.size()) +
           " GPS faults removed; " + removed;
  }
  return "trippost demo, seed " + std::to_string(report.seed) + ": " +
         std::to_string(report.figures.faults.removed) + " of " +
         std::to_string(report.figures.faults.points) + " glitches removed; " + removed;
}

}  // namespace

DemoReport makeDemoReport(const DemoOptions& options, const CityChoice& city) {
  DemoReport report;
  report.options = options;
  report.realCity = city.realCity() != nullptr;
  // An explicit seed is used even when it equals the default, and then embeddedDefault is false.
  report.seed = options.seedGiven ? options.scenario.seed : defaultDemoSeed(report.realCity);
  report.embeddedDefault = isEmbeddedDefault(options, report.realCity);
  const sim::TripSettings settings{options.scenario.minutes, options.scenario.glitches,
                                   options.city.faults};
  // Throws InputError when the settings cannot be simulated, before any loop work.
  report.trip = city.makeTrip(settings, report.seed);

  const auto facade = razazozovu::ListImportantPointsInterface::get();
  // The directions service is made for this trip and owned here. It outlives runApplicationLoop,
  // which uses it by reference.
  const std::unique_ptr<sim::RoadDirections> service = city.world().directions(report.trip);
  report.outcome = sim::runApplicationLoop(*facade, report.trip.drive.points, *service);
  // The figures and the loop indices are both derived from the outcome, so they follow the loop.
  // findGlitches and faultStory read report.loop, so they must come after loopIndices.
  report.figures = sim::tripFigures(report.trip, report.outcome);
  report.loop = sim::loopIndices(report.outcome);
  findGlitches(report);
  for (const sim::Fault& fault : report.trip.faults)
    report.faults.push_back(faultStory(fault, report.outcome, report.loop));
  report.classes = classify(report.trip.drive);
  report.score = score(report.trip.drive);
  return report;
}

std::vector<std::string> demoSummaryLines(const DemoReport& report) {
  const sim::LoopOutcome& outcome = report.outcome;
  std::vector<std::string> lines;
  // Each label is left-aligned and padded to 14 characters, so all texts start in one column. For
  // example, "scenario" gets six spaces after it.
  const auto line = [&](const std::string& label, const std::string& text) {
    std::ostringstream row;
    row << std::left << std::setw(14) << label << text;
    lines.push_back(row.str());
  };
  line("scenario", scenarioText(report));
  line("trip", tripText(report.trip.drive));
  line("important", std::to_string(outcome.importantIndices.size()) + " points in " +
                        std::to_string(outcome.importantRoute.requests.size()) +
                        " requests, route " + kilometres(outcome.importantRoute.metres()) + " km");
  line("detours", detoursText(outcome));
  line("removed", "by distance " + indexList(outcome.removedByDistance) + "; by turns " +
                      indexList(outcome.removedByTurns));
  // The fault lines go through the same line lambda, so they share the padding and order of the
  // summary.
  addFaultLines(report, line);
  line("final route", std::to_string(outcome.finalIndices.size()) + " points, " +
                          kilometres(report.figures.routeMetres) + " km; " +
                          std::to_string(outcome.requestCount) + " directions requests in all");
  line("classifier", classifierText(report.classes));
  line("score", scoreText(report));
  // Each loop error gets its own line at the end.
  for (const std::string& error : outcome.errors) line("error", error);
  return lines;
}

// Unlike the text summary, the JSON always carries both the glitch lists and the fault stories.
// Its scenario block lists minutes, glitches and faults whatever the city. svg only names the path
// from the options.
json demoJson(const DemoReport& report) {
  const DemoOptions& options = report.options;
  const sim::Drive& drive = report.trip.drive;
  const sim::LoopOutcome& outcome = report.outcome;
  json classList = json::array();
  for (const razazozovu::TransportationResult& r : report.classes)
    classList.push_back(transportationJson(r));
  return {
      {"scenario",
       {{"seed", report.seed},
        {"city", options.city.city},
        {"minutes", options.scenario.minutes},
        {"glitches", options.scenario.glitches},
        {"faults", options.city.faults}}},
      {"points", drive.points.size()},
      {"gpsFixes", drive.gpsFixCount},
      {"drivenMetres", drive.drivenMetres},
      {"importantIndices", outcome.importantIndices},
      {"suspectedPlaces", suspectedPlacesJson(outcome.suspectedPlaces)},
      {"removedByDistance", outcome.removedByDistance},
      {"removedByTurns", outcome.removedByTurns},
      {"glitches", report.glitches},
      {"faults", faultsJson(report.faults)},
      {"importantGlitches", report.importantGlitches},
      {"removedGlitches", report.removedGlitches},
      {"finalIndices", outcome.finalIndices},
      {"requests", outcome.requestCount},
      {"errors", outcome.errors},
      {"classifier", classList},
      {"score", scoreJson(report.score.score)},
      {"svg", options.svg},
  };
}

// Each final route leg becomes one polyline, converted from the trip's local frame to geographic
// positions. The true route is added only in a real city. Fault names are left empty on the grid.
MapLayers demoLayers(const DemoReport& report) {
  const sim::SimulatedTrip& trip = report.trip;
  MapLayers layers;
  layers.trip = trip.drive.points;
  layers.importantIndices = report.outcome.importantIndices;
  layers.requests = report.outcome.importantRoute.requests;
  layers.suspectedPlaces = report.outcome.suspectedPlaces;
  layers.removedIndices = report.loop.removed;
  layers.glitchIndices = trip.drive.glitches;
  for (const sim::Fault& fault : trip.faults)
    layers.faults.push_back({report.realCity ? sim::faultName(fault.kind) : "", fault.indices});
  for (const sim::DirectionsLeg& leg : report.outcome.finalRoute.legs) {
    std::vector<sim::GeoPosition> path;
    for (const sim::Vec2& p : leg.path) path.push_back(trip.frame.toGeo(p));
    layers.finalRoute.push_back(std::move(path));
  }
  if (report.realCity) {
    for (const sim::Vec2& p : trip.drive.route) layers.trueRoute.push_back(trip.frame.toGeo(p));
  }
  return layers;
}

SvgCaption demoCaption(const DemoReport& report) {
  const sim::Drive& drive = report.trip.drive;
  const sim::LoopOutcome& outcome = report.outcome;
  const razazozovu::ScoreRec& score = report.score.score;
  SvgCaption caption;
  caption.title = captionTitle(report);
  // One caption line per figure. The sixth line switches between a real city's fault and
  // displaced-point counts and the grid's glitch indices.
  caption.lines = {
      formatMinutes(report.options.scenario.minutes) + " minutes, " +
          kilometres(drive.drivenMetres) + " km driven",
      std::to_string(drive.points.size()) + " trip points, " +
          std::to_string(outcome.importantIndices.size()) + " important",
      std::to_string(outcome.suspectedPlaces.size()) + " suspected places",
      "removed by distance: " + indexList(report.loop.removedByDistance),
      "removed by turns: " + indexList(report.loop.removedByTurns),
      report.realCity ? std::to_string(report.trip.faults.size()) + " GPS faults, " +
                            std::to_string(drive.glitches.size()) + " points displaced"
                      : "glitches: " + indexList(report.glitches),
      std::to_string(outcome.requestCount) + " directions requests",
      "score: total " + std::to_string(score.totalScore) + " (accel " +
          std::to_string(score.accelScore) + ", cornering " + std::to_string(score.corneringScore) +
          ")",
  };
  return caption;
}

}  // namespace trippost

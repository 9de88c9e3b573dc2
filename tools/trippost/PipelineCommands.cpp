// plan and demo: the subcommands that run trips through the
// important-points facade.
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "Commands.hpp"
#include "GeoJsonWriter.hpp"
#include "InputError.hpp"
#include "JsonValues.hpp"
#include "MapLayers.hpp"
#include "ScoreReplay.hpp"
#include "SvgWriter.hpp"
#include "TextFile.hpp"
#include "TextValues.hpp"
#include "TripReader.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "sim/ApplicationLoop.hpp"
#include "sim/GpsFaults.hpp"

namespace trippost {

namespace {

using nlohmann::json;
using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr uint64_t kGothenburgDemoSeed = 196;

std::string indexList(const std::vector<int64_t>& indices) {
  if (indices.empty()) return "none";
  std::string text;
  for (int64_t index : indices) text += (text.empty() ? "" : ", ") + std::to_string(index);
  return text;
}

std::vector<int64_t> distinct(std::vector<int64_t> indices) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

int countType(const std::vector<RoadEventPoint>& points, PointType type) {
  return static_cast<int>(std::count_if(
      points.begin(), points.end(), [type](const RoadEventPoint& p) { return p.mtype == type; }));
}

double routeMetres(const sim::RoutedRequests& route) {
  double metres = 0.0;
  for (const sim::DirectionsLeg& leg : route.legs)
    metres += static_cast<double>(std::max<int64_t>(leg.distance, 0));
  return metres;
}

// What became of one GPS fault in the loop.
struct FaultStory {
  sim::FaultKind kind = sim::FaultKind::SPIKE;
  std::vector<size_t> indices;
  std::vector<int64_t> important;      // its points that were important points
  std::vector<int64_t> removedPoints;  // of those, removed
  bool suspected = false;              // a suspected place's middle point is one of them
  bool removed = false;                // some of its points were removed
  bool left = false;                   // some of its points are in the final route
  std::string text;
};

std::vector<FaultStory> faultStories(const std::vector<sim::Fault>& faults,
                                     const sim::LoopOutcome& outcome,
                                     const std::vector<int64_t>& removed) {
  const auto has = [](const std::vector<int64_t>& list, int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  std::vector<FaultStory> stories;
  for (const sim::Fault& fault : faults) {
    FaultStory story;
    story.kind = fault.kind;
    story.indices = fault.indices;
    for (size_t i : fault.indices) {
      const auto index = static_cast<int64_t>(i);
      if (has(outcome.importantIndices, index)) story.important.push_back(index);
      if (has(removed, index)) story.removedPoints.push_back(index);
      if (has(outcome.finalIndices, index)) story.left = true;
      for (const sim::SuspectedPlace& p : outcome.suspectedPlaces)
        story.suspected = story.suspected || p.middleIndex == index;
    }
    story.removed = !story.removedPoints.empty();
    const std::string where =
        fault.indices.empty() ? std::string("nowhere")
        : fault.indices.size() == 1
            ? std::to_string(fault.indices.front())
            : std::to_string(fault.indices.front()) + "-" + std::to_string(fault.indices.back());
    story.text =
        std::string(sim::faultName(fault.kind)) + " " + where + ": " +
        (story.important.empty() ? "no important point"
                                 : std::to_string(story.important.size()) + " important, " +
                                       (story.suspected ? "suspected, " : "") +
                                       std::to_string(story.removedPoints.size()) + " removed" +
                                       (story.left ? ", some left in the final route" : ""));
    stories.push_back(std::move(story));
  }
  return stories;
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

// Seed 4 in the grid; in Gothenburg a seed whose barrier fault (a fix on the
// other carriageway) is found as a detour and removed by distance.
uint64_t defaultDemoSeed(bool realCity) {
  return realCity ? kGothenburgDemoSeed : sim::defaultScenarioParams().seed;
}

}  // namespace

void runPlan(const PlanOptions& options, std::ostream& out) {
  const std::vector<RoadEventPoint> points = readTrip(options.trip);
  const std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints(points);
  const std::vector<int64_t> indices = facade->getImportantPointIndices();
  const std::vector<std::vector<LatLng>> requests = facade->getImportantPoints();

  json important = json::array();
  for (int64_t index : indices) {
    const RoadEventPoint& p = points.at(static_cast<size_t>(index));
    important.push_back({{"index", index},
                         {"lat", p.lat},
                         {"lng", p.lng},
                         {"speed", p.speed},
                         {"type", pointTypeName(p.mtype)}});
  }
  json requestList = json::array();
  size_t legs = 0;
  for (const std::vector<LatLng>& request : requests) {
    json list = json::array();
    for (const LatLng& p : request) list.push_back(latLngJson(p));
    requestList.push_back(list);
    legs += request.empty() ? 0 : request.size() - 1;
  }
  const json plan = {{"trip", options.trip},
                     {"points", points.size()},
                     {"importantPoints", important},
                     {"requests", requestList},
                     {"legs", legs}};
  if (!options.geojson.empty()) {
    MapLayers layers;
    layers.trip = points;
    layers.importantIndices = indices;
    layers.requests = requests;
    writeTextFileAtomically(options.geojson, mapGeoJson(layers));
  }
  out << plan.dump(2) << "\n";
}

void runDemo(const DemoOptions& options, std::ostream& out) {
  const CityChoice city(options.city);
  const bool real = city.realCity() != nullptr;
  const uint64_t seed = options.seedGiven ? options.scenario.seed : defaultDemoSeed(real);
  sim::TripSettings settings;
  settings.minutes = options.scenario.minutes;
  settings.gridGlitches = options.scenario.glitches;
  settings.faults = options.city.faults;
  const sim::SimulatedTrip trip = city.makeTrip(settings, seed);
  const sim::Drive& drive = trip.drive;

  const std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
  const std::unique_ptr<sim::RoadDirections> service = city.world().directions(trip);
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, drive.points, *service);

  razazozovu::TransportationParams classifierParams;
  classifierParams.expectedGPSPointCount = drive.gpsFixCount;
  const std::vector<razazozovu::TransportationResult> classes =
      razazozovu::TransportationClassifierInterface::get()->classify(drive.points,
                                                                     classifierParams);

  std::vector<ScoreEvent> events;
  for (const sim::DrivingEvent& e : drive.events)
    events.push_back({e.time, static_cast<int32_t>(e.kind), e.magnitude});
  const ScoreReplayResult score = replayScore(events, tripEndsOf(drive.points));

  std::vector<int64_t> removed = outcome.removedByDistance;
  removed.insert(removed.end(), outcome.removedByTurns.begin(), outcome.removedByTurns.end());
  removed = distinct(std::move(removed));
  std::vector<int64_t> glitches(drive.glitches.begin(), drive.glitches.end());
  std::vector<int64_t> importantGlitches;
  std::vector<int64_t> removedGlitches;
  for (int64_t g : glitches) {
    if (std::find(outcome.importantIndices.begin(), outcome.importantIndices.end(), g) !=
        outcome.importantIndices.end()) {
      importantGlitches.push_back(g);
    }
    if (std::binary_search(removed.begin(), removed.end(), g)) removedGlitches.push_back(g);
  }

  const bool isDefault =
      !options.seedGiven && options.scenario.minutes == sim::defaultScenarioParams().minutes &&
      (real ? options.city.faults == "mix"
            : options.scenario.glitches == sim::defaultScenarioParams().glitches);
  const std::vector<FaultStory> stories = faultStories(trip.faults, outcome, removed);
  std::vector<std::string> lines;
  const auto line = [&](const std::string& label, const std::string& text) {
    std::ostringstream row;
    row << std::left << std::setw(14) << label << text;
    lines.push_back(row.str());
  };
  line("scenario", "seed " + std::to_string(seed) + (real ? " in Gothenburg, " : ", ") +
                       formatMinutes(options.scenario.minutes) + " minutes, " +
                       (real ? "faults " + options.city.faults
                             : std::to_string(options.scenario.glitches) + " glitches") +
                       (isDefault ? " (the embedded default)" : ""));
  line("trip", std::to_string(drive.points.size()) +
                   " points: " + std::to_string(drive.gpsFixCount) + " GPS fixes, " +
                   std::to_string(countType(drive.points, PointType::CORNERING)) + " cornering, " +
                   std::to_string(countType(drive.points, PointType::EVENT)) + " hard braking; " +
                   fixed(drive.drivenMetres / 1000.0, 1) + " km driven");
  line("important", std::to_string(outcome.importantIndices.size()) + " points in " +
                        std::to_string(outcome.importantRoute.requests.size()) +
                        " requests, route " +
                        fixed(routeMetres(outcome.importantRoute) / 1000.0, 1) + " km");
  std::string detours = std::to_string(outcome.suspectedPlaces.size()) + " suspected places";
  if (!outcome.suspectedPlaces.empty()) {
    std::vector<int64_t> middles;
    for (const sim::SuspectedPlace& p : outcome.suspectedPlaces) middles.push_back(p.middleIndex);
    detours += " around trip indices " + indexList(middles);
  }
  line("detours", detours);
  line("removed", "by distance " + indexList(outcome.removedByDistance) + "; by turns " +
                      indexList(outcome.removedByTurns));
  if (real) {
    std::string label = "faults";
    for (const FaultStory& story : stories) {
      line(label, story.text);
      label.clear();
    }
    if (stories.empty()) line(label, "none");
  } else {
    line("glitches", indexList(glitches) + ": " + std::to_string(importantGlitches.size()) +
                         " among the important points, " + std::to_string(removedGlitches.size()) +
                         " removed");
  }
  line("final route", std::to_string(outcome.finalIndices.size()) + " points, " +
                          fixed(routeMetres(outcome.finalRoute) / 1000.0, 1) + " km; " +
                          std::to_string(outcome.requestCount) + " directions requests in all");
  std::string classText;
  for (const razazozovu::TransportationResult& r : classes) {
    classText += (classText.empty() ? "" : ", ") + transportationTypeName(r.type) + " " +
                 formatConfidence(r.confidence);
  }
  line("classifier", classText);
  line("score", "acceleration " + std::to_string(score.score.accelScore) + ", cornering " +
                    std::to_string(score.score.corneringScore) + ", fuel " +
                    std::to_string(score.score.fuelScore) + ", total " +
                    std::to_string(score.score.totalScore) + " (" +
                    std::to_string(drive.events.size()) + " driving events)");
  for (const std::string& error : outcome.errors) line("error", error);

  MapLayers layers;
  layers.trip = drive.points;
  layers.importantIndices = outcome.importantIndices;
  layers.requests = outcome.importantRoute.requests;
  layers.suspectedPlaces = outcome.suspectedPlaces;
  layers.removedIndices = removed;
  layers.glitchIndices = drive.glitches;
  for (const sim::Fault& fault : trip.faults)
    layers.faults.push_back({real ? sim::faultName(fault.kind) : "", fault.indices});
  for (const sim::DirectionsLeg& leg : outcome.finalRoute.legs) {
    std::vector<sim::GeoPosition> path;
    for (const sim::Vec2& p : leg.path) path.push_back(trip.frame.toGeo(p));
    layers.finalRoute.push_back(std::move(path));
  }
  if (real) {
    for (const sim::Vec2& p : drive.route) layers.trueRoute.push_back(trip.frame.toGeo(p));
  }
  const auto faultsRemoved =
      std::count_if(stories.begin(), stories.end(), [](const FaultStory& s) { return s.removed; });
  SvgCaption caption;
  caption.title = real ? "trippost demo in Gothenburg, seed " + std::to_string(seed) + ": " +
                             std::to_string(faultsRemoved) + " of " +
                             std::to_string(trip.faults.size()) + " GPS faults removed; " +
                             std::to_string(removed.size()) + " points removed"
                       : "trippost demo, seed " + std::to_string(seed) + ": " +
                             std::to_string(removedGlitches.size()) + " of " +
                             std::to_string(drive.glitches.size()) + " glitches removed; " +
                             std::to_string(removed.size()) + " points removed";
  caption.lines = {
      formatMinutes(options.scenario.minutes) + " minutes, " +
          fixed(drive.drivenMetres / 1000.0, 1) + " km driven",
      std::to_string(drive.points.size()) + " trip points, " +
          std::to_string(outcome.importantIndices.size()) + " important",
      std::to_string(outcome.suspectedPlaces.size()) + " suspected places",
      "removed by distance: " + indexList(distinct(outcome.removedByDistance)),
      "removed by turns: " + indexList(distinct(outcome.removedByTurns)),
      real ? std::to_string(trip.faults.size()) + " GPS faults, " +
                 std::to_string(drive.glitches.size()) + " points displaced"
           : "glitches: " + indexList(glitches),
      std::to_string(outcome.requestCount) + " directions requests",
      "score: total " + std::to_string(score.score.totalScore) + " (accel " +
          std::to_string(score.score.accelScore) + ", cornering " +
          std::to_string(score.score.corneringScore) + ")",
  };

  OutputFiles files;
  const MapStreets streets =
      real ? networkStreets(city.realCity()->network()) : gridStreets(*trip.grid);
  files.add(options.svg, mapSvg(layers, &streets, caption));
  if (!options.geojson.empty()) files.add(options.geojson, mapGeoJson(layers));
  files.commit();

  if (options.json) {
    json places = json::array();
    for (const sim::SuspectedPlace& p : outcome.suspectedPlaces) {
      places.push_back({{"previousIndex", p.previousIndex},
                        {"middleIndex", p.middleIndex},
                        {"nextIndex", p.nextIndex},
                        {"bypassDistance", p.bypassDistance}});
    }
    json classList = json::array();
    for (const razazozovu::TransportationResult& r : classes)
      classList.push_back(transportationJson(r));
    const json summary = {
        {"scenario",
         {{"seed", seed},
          {"city", options.city.city},
          {"minutes", options.scenario.minutes},
          {"glitches", options.scenario.glitches},
          {"faults", options.city.faults}}},
        {"points", drive.points.size()},
        {"gpsFixes", drive.gpsFixCount},
        {"drivenMetres", drive.drivenMetres},
        {"importantIndices", outcome.importantIndices},
        {"suspectedPlaces", places},
        {"removedByDistance", outcome.removedByDistance},
        {"removedByTurns", outcome.removedByTurns},
        {"glitches", glitches},
        {"faults", faultsJson(stories)},
        {"importantGlitches", importantGlitches},
        {"removedGlitches", removedGlitches},
        {"finalIndices", outcome.finalIndices},
        {"requests", outcome.requestCount},
        {"errors", outcome.errors},
        {"classifier", classList},
        {"score", scoreJson(score.score)},
        {"svg", options.svg},
    };
    out << summary.dump(2) << "\n";
    return;
  }
  out << "trippost demo: one simulated trip through the whole loop\n";
  for (const std::string& text : lines) out << "  " << text << "\n";
  out << "  picture       " << options.svg << "\n";
  if (real) out << "  map data      " << streets.attribution << "\n";
  if (!options.geojson.empty()) out << "  map           " << options.geojson << "\n";
}

}  // namespace trippost

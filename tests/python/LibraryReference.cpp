// Runs a few trips through the C++ library and prints, as JSON, every input
// it gave and every answer it got: the facade's whole loop with made-up road
// distances (and two calls that fail), the classifier and the score tracker.
// The Python module's test replays the same inputs through the module and
// expects the same answers.
#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/ProcForScore.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "razazozovu/TripScoreInterface.hpp"
#include "sim/Scenario.hpp"

namespace {

using nlohmann::json;
using namespace razazozovu;
using Requests = std::vector<std::vector<LatLng>>;

// Counts the legs between consecutive points of each request. A request of n points adds n - 1,
// and an empty one adds 0 instead of wrapping the unsigned subtraction, so requests of 3, 0 and 2
// points give 2 + 0 + 1 = 3.
size_t legCount(const Requests& requests) {
  size_t legs = 0;
  for (const auto& request : requests) legs += request.empty() ? 0 : request.size() - 1;
  return legs;
}

json requestsJson(const Requests& requests) {
  json list = json::array();
  for (const auto& request : requests) {
    json points = json::array();
    // Each point is written as [lat, lng, speed], in request order, so legs line up with the
    // distance arrays.
    for (const LatLng& p : request) points.push_back({p.lat, p.lng, p.speed});
    list.push_back(points);
  }
  return list;
}

json errorJson(ListImportantPointsInterface& facade) {
  // Read right after a facade call, so the pair shows the facade's error state at that step.
  return {facade.hasError(), facade.getErrorMessage()};
}

// Every third leg five times its neighbours: some places look like detours.
std::vector<int64_t> legDistances(size_t legs) {
  std::vector<int64_t> distances;
  // Legs with k % 3 == 1 get 5000 and the rest get 800, so 4 legs give 800, 5000, 800, 800.
  for (size_t k = 0; k < legs; ++k) distances.push_back(k % 3 == 1 ? 5000 : 800);
  return distances;
}

std::vector<double> turnScores(size_t legs) {
  std::vector<double> scores;
  // Each score is 0.7 times k % 4, so the pattern starts at 0 and repeats every four legs.
  for (size_t k = 0; k < legs; ++k) scores.push_back(0.7 * static_cast<double>(k % 4));
  return scores;
}

json facadeRun(const std::vector<RoadEventPoint>& points) {
  json run;
  const auto facade = ListImportantPointsInterface::get();
  // All calls below go to this one facade in this order. Inputs are stored in run first and passed
  // from there, so the recorded inputs are exactly the ones given.
  facade->setRoadEventPoints(points);
  run["importantIndices"] = facade->getImportantPointIndices();
  run["droppedIndices"] = facade->getDroppedPointIndices();
  const Requests requests = facade->getImportantPoints();
  run["requests"] = requestsJson(requests);
  run["legDistances"] = legDistances(legCount(requests));
  const Requests bypasses = facade->getPointsOfSuspectedDistances(run["legDistances"]);
  run["bypasses"] = requestsJson(bypasses);
  run["suspectedError"] = errorJson(*facade);
  // Every leg of the bypass requests is given 100.
  run["bypassDistances"] = std::vector<int64_t>(legCount(bypasses), 100);
  run["removedByDistance"] = facade->refineRoadEventPoints(run["bypassDistances"]);
  run["refineError"] = errorJson(*facade);
  // Legs are counted from a fresh getImportantPoints call so the turn inputs match the points the
  // facade holds after refining.
  const size_t legs = legCount(facade->getImportantPoints());
  run["turnDistances"] = std::vector<int64_t>(legs, 900);
  run["turnScores"] = turnScores(legs);
  run["removedByTurns"] =
      facade->refinePointsWithTurnFilter(run["turnDistances"], run["turnScores"]);
  run["turnError"] = errorJson(*facade);
  run["finalIndices"] = facade->getImportantPointIndices();
  // Failures: one turn score short, and no distances at all.
  std::vector<double> shortScores = run["turnScores"];
  // This leaves one score fewer than the leg count, and the empty check keeps size() - 1 from
  // wrapping.
  shortScores.resize(shortScores.empty() ? 0 : shortScores.size() - 1);
  run["shortTurnsResult"] = facade->refinePointsWithTurnFilter(run["turnDistances"], shortScores);
  run["shortTurnsError"] = errorJson(*facade);
  // An empty distance list, with its result and error recorded as the second failure.
  run["noDistancesResult"] = requestsJson(facade->getPointsOfSuspectedDistances({}));
  run["noDistancesError"] = errorJson(*facade);
  return run;
}

json classifierRun(const std::vector<RoadEventPoint>& points, int32_t expectedFixes) {
  TransportationParams params;
  params.expectedGPSPointCount = expectedFixes;
  json results = json::array();
  for (const TransportationResult& r :
       TransportationClassifierInterface::get()->classify(points, params))
    results.push_back({static_cast<int>(r.type), r.confidence});
  return results;
}

json pointsJson(const std::vector<RoadEventPoint>& points) {
  json list = json::array();
  for (const RoadEventPoint& p : points)
    list.push_back({p.lat, p.lng, p.time, p.speed, static_cast<int>(p.mtype)});
  return list;
}

json tripCase(uint64_t seed, bool cleaning) {
  const sim::Scenario scenario = sim::makeScenario({seed, 10.0, 3});
  // These setters are static, so they change the settings for everything after them. The facade
  // and classifier runs happen while the JSON below is built, and the three switches are set back
  // to false afterwards so the next case starts with them off.
  TripDirectionSettings::setBurstCleaning(cleaning);
  TripDirectionSettings::setSpeedCleaning(cleaning);
  TripDirectionSettings::setStopDriftCleaning(cleaning);
  json trip = {{"seed", seed},
               {"cleaning", cleaning},
               {"points", pointsJson(scenario.drive.points)},
               {"expectedFixes", scenario.drive.gpsFixCount},
               {"facade", facadeRun(scenario.drive.points)},
               {"classifier", classifierRun(scenario.drive.points, scenario.drive.gpsFixCount)}};
  TripDirectionSettings::setBurstCleaning(false);
  TripDirectionSettings::setSpeedCleaning(false);
  TripDirectionSettings::setStopDriftCleaning(false);
  return trip;
}

// A flight leaving Paris: every fix at 90 m/s.
json flightCase() {
  std::vector<RoadEventPoint> points;
  for (int k = 0; k < 12; ++k)
    points.push_back({48.85 + 0.01 * k, 2.35, 1000 * k, 90.0, PointType::GPS_FIX});
  return {{"points", pointsJson(points)},
          {"expectedFixes", 12},
          {"classifier", classifierRun(points, 12)}};
}

json scoreRun() {
  struct Event {
    bool newPeriod;
    double magnitude;
    int32_t kind;
  };
  const std::vector<Event> events = {{true, 4.0, 2},  {false, 7.5, 2}, {true, 3.0, 3},
                                     {false, 0.4, 5}, {true, 2.5, 5},  {false, 1.0, 1}};
  const auto score = TripScoreInterface::get();
  // The tracker is reset before the events so their levels count toward this trip's evaluation
  // below.
  score->reset(1000, 57.70, 11.97);
  json levels = json::array();
  json inputs = json::array();
  for (const Event& e : events) {
    inputs.push_back({e.newPeriod, e.magnitude, e.kind});
    levels.push_back(ProcForScore::getLevel(e.newPeriod, e.magnitude, e.kind));
  }
  // Evaluated 1800000 after the reset time of 1000, at a new position.
  score->calcScore(1801000, 1802000, 57.72, 11.99);
  const ScoreRec s = score->getLatestScoreMsg();
  return {{"events", inputs},
          {"levels", levels},
          {"score",
           {s.accelScore, s.corneringScore, s.fuelScore, s.totalScore, s.confirmTripEndedTimestamp,
            s.endLat, s.endLongit, s.endTime, s.startTime, s.startLat, s.startLongit}}};
}

}  // namespace

int main() {
  // The trip with seed 2 runs with all three cleaning switches off, and the one with seed 5 runs
  // with them on.
  const json report = {{"trips", {tripCase(2, false), tripCase(5, true)}},
                       {"flight", flightCase()},
                       {"score", scoreRun()}};
  // dump() with no indent writes the whole report as one line.
  std::cout << report.dump() << "\n";
  return 0;
}

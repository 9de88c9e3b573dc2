// `trippost demo` as data: one simulated trip through the whole loop, the
// evaluation's figures for it, what became of each GPS fault, the classifier's
// answer and the score; and the report's renderings (the text summary, the
// JSON summary, the map's layers and its caption).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CityChoice.hpp"
#include "Commands.hpp"
#include "MapLayers.hpp"
#include "ScoreReplay.hpp"
#include "SvgWriter.hpp"
#include "razazozovu/TransportationResult.hpp"
#include "sim/Evaluation.hpp"

namespace trippost {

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

struct DemoReport {
  DemoOptions options;
  uint64_t seed = 0;
  bool realCity = false;
  bool embeddedDefault = false;  // no option changed the scenario
  sim::SimulatedTrip trip;
  sim::LoopOutcome outcome;
  sim::TripFigures figures;  // the evaluation's tallies of the trip
  sim::LoopIndices loop;     // the loop's choices, sorted, each once
  std::vector<int64_t> glitches;
  std::vector<int64_t> importantGlitches;  // glitches among the important points
  std::vector<int64_t> removedGlitches;    // glitches removed by either refinement
  std::vector<FaultStory> faults;
  std::vector<razazozovu::TransportationResult> classes;
  ScoreReplayResult score;
};

// Runs the options' trip through the loop, the classifier and the score tracker.
DemoReport makeDemoReport(const DemoOptions& options, const CityChoice& city);

// The summary's labelled lines, without the files written.
std::vector<std::string> demoSummaryLines(const DemoReport& report);
nlohmann::json demoJson(const DemoReport& report);
MapLayers demoLayers(const DemoReport& report);
SvgCaption demoCaption(const DemoReport& report);

}  // namespace trippost

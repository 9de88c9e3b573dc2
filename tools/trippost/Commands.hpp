// The subcommands of trippost, each given its parsed options and the stream
// for its report. Faults in the user's input throw InputError.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "CityChoice.hpp"
#include "sim/Scenario.hpp"

namespace trippost {

struct SimulateOptions {
  sim::ScenarioParams scenario = sim::defaultScenarioParams();
  CityOptions city{"grid", defaultCityDirectory()};
  std::string out;        // .csv or .gpx
  std::string eventsOut;  // driving events as CSV; none when empty
};
void runSimulate(const SimulateOptions& options, std::ostream& out);

struct ClassifyOptions {
  std::string trip;
  int32_t expectedFixes = 0;
  bool json = false;
};
void runClassify(const ClassifyOptions& options, std::ostream& out);

struct ScoreOptions {
  std::string events;
  std::string trip;  // scored from its first to its last point; when empty, the events' span
  bool json = false;
};
void runScore(const ScoreOptions& options, std::ostream& out);

struct PlanOptions {
  std::string trip;
  std::string geojson;  // map to write; none when empty
};
void runPlan(const PlanOptions& options, std::ostream& out);

struct DemoOptions {
  sim::ScenarioParams scenario = sim::defaultScenarioParams();
  bool seedGiven = false;  // otherwise the city's own demonstration seed
  CityOptions city{"gothenburg", defaultCityDirectory()};
  std::string svg = "trippost-demo.svg";
  std::string geojson;  // map to write; none when empty
  bool json = false;    // the summary as JSON
};
void runDemo(const DemoOptions& options, std::ostream& out);

struct EvalOptions {
  int seeds = 20;  // scenarios, seeds 1 to seeds
  int glitches = 3;
  double minutes = 10.0;
  CityOptions city{"grid", defaultCityDirectory()};
  bool json = false;
  std::string sweep;                         // NAME=v1,v2,...: one run per value; none when empty
  std::string chart = "trippost-sweep.svg";  // the sweep's chart
};
void runEval(const EvalOptions& options, std::ostream& out);

// Every setting --set knows, with its type and current value.
void runSettings(std::ostream& out);

}  // namespace trippost

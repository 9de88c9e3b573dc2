/*
 * Builds the trippost command line with CLI11 and runs one subcommand. Each add*Command function
 * registers a subcommand whose options write straight into one shared Invocation. The subcommand's
 * parse callback only stores the work as run.command, so nothing runs during parsing. runTrippost
 * then parses and hands over to runCommand. runCommand installs the log sink, switches cleaning,
 * applies every --set in the order given, runs the stored command and maps exceptions to exit
 * codes. The Invocation is captured by reference in every callback and must outlive the parse and
 * the run.
 */
#include "Trippost.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <iostream>

#include "Commands.hpp"
#include "InputError.hpp"
#include "SettingsOverrides.hpp"
#include "razazozovu/LogSink.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

namespace trippost {

namespace {

// Bad input and usage errors exit with 2, and any other exception exits with 1. Success exits with
// 0.
constexpr int kInputFault = 2;
constexpr int kInternalFault = 1;

// The settings every subcommand takes: --set (each occurrence takes one
// NAME=VALUE) and --no-clean.
struct SettingsOptions {
  std::vector<std::string> assignments;
  bool noClean = false;
};

void addSettingsOptions(CLI::App& command, SettingsOptions& settings) {
  // Each subcommand registers these options on its own, but all of them write to the same
  // run.settings.
  command
      .add_option("--set", settings.assignments,
                  "Change a setting before running, named by its getter (see `trippost settings`), "
                  "e.g. --set getSignificantlyBigCoef=1.8; may be repeated")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  command.add_flag("--no-clean", settings.noClean,
                   "Switch every part of the trip cleaning off, as the library's defaults have it "
                   "(trippost switches them on; --set still changes each)");
}

// --seed, --minutes and --glitches of a simulated trip.
void addScenarioOptions(CLI::App& command, sim::ScenarioParams& scenario) {
  command.add_option("--seed", scenario.seed, "Scenario seed")
      ->check([](const std::string& value) {
        const bool digits =
            !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        return digits ? std::string() : "the seed is a whole number from 0 up";
      })
      ->capture_default_str();
  command.add_option("--minutes", scenario.minutes, "Trip length, minutes (up to 1440)")
      ->capture_default_str();
  command
      .add_option("--glitches", scenario.glitches, "GPS fixes displaced onto a neighbouring street")
      ->capture_default_str();
}

// --city, --city-dir and --faults of simulated trips.
void addCityOptions(CLI::App& command, CityOptions& city) {
  command
      .add_option("--city", city.city,
                  "Where to drive: grid (a street grid) or gothenburg "
                  "(real roads; scripts/fetch-city.sh fetches them once)")
      ->capture_default_str();
  command.add_option("--city-dir", city.directory, "The real city's files")->capture_default_str();
  command
      .add_option("--faults", city.faults,
                  "GPS faults: mix (what phones make), none, or a list of spike, burst, barrier, "
                  "tunnel, drift, coldstart (spike, burst and barrier with a count: burst=2); "
                  "the grid makes spikes only, mix there meaning --glitches of them")
      ->capture_default_str();
}

// The library's log lines on standard error: warnings and errors always,
// the rest (the facade's "Init" line, selection details) only in debug mode.
void logToStandardError(LogPriority priority, const char* tag, const char* text) {
  // The debug-mode check runs on every line, so it follows the mode in force when the line is
  // logged.
  if (priority < LogPriority::WARN && !razazozovu::TripDirectionSettings::isDebugMode()) return;
  std::cerr << tag << ": " << text << "\n";
}

// Drops the library's log lines: eval runs many trips and counts their
// failures itself.
void discardLog(LogPriority, const char*, const char*) {}

// Installs a log sink for the lifetime of the object.
class LogSinkScope {
 public:
  // setLogSink returns the sink it replaces, which is kept so the destructor can restore it, even
  // when the command throws.
  explicit LogSinkScope(LogSink sink) : previous_(setLogSink(sink)) {}
  // Copying is deleted so that one installation cannot be restored twice.
  LogSinkScope(const LogSinkScope&) = delete;
  LogSinkScope& operator=(const LogSinkScope&) = delete;
  ~LogSinkScope() { setLogSink(previous_); }

 private:
  LogSink previous_;
};

// Every subcommand's options, filled in by the parser, and the command it chose.
struct Invocation {
  SettingsOptions settings;
  std::function<void()> command;
  // The default sink. Only eval swaps it, and only when --verbose is absent.
  LogSink logSink = &logToStandardError;
  SimulateOptions simulate;
  ClassifyOptions classify;
  ScoreOptions score;
  PlanOptions plan;
  DemoOptions demo;
  EvalOptions eval;
  bool evalVerbose = false;
};

void addSimulateCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  SimulateOptions& simulate = run.simulate;
  CLI::App* command =
      app.add_subcommand("simulate", "Write a simulated trip (and its driving events)");
  addScenarioOptions(*command, simulate.scenario);
  addCityOptions(*command, simulate.city);
  command->add_option("--out", simulate.out, "Trip file to write, FILE.csv or FILE.gpx")
      ->required();
  command->add_option("--events", simulate.eventsOut,
                      "Driving events to write, FILE.csv (for `score`)");
  addSettingsOptions(*command, run.settings);
  // The run is deferred to a second lambda so that runCommand can first install the log sink and
  // apply the settings.
  command->callback(
      [&run, &out] { run.command = [&run, &out] { runSimulate(run.simulate, out); }; });
}

void addClassifyCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  ClassifyOptions& classify = run.classify;
  CLI::App* command = app.add_subcommand("classify", "Subway and plane confidences of a trip");
  command->add_option("TRIP", classify.trip, "Trip file, CSV (lat,lng,time,speed,type) or GPX 1.1")
      ->required();
  command
      ->add_option("--expected-fixes", classify.expectedFixes, "GPS fixes the trip should have had")
      ->required();
  command->add_flag("--json", classify.json, "Print JSON");
  addSettingsOptions(*command, run.settings);
  command->callback(
      [&run, &out] { run.command = [&run, &out] { runClassify(run.classify, out); }; });
}

void addScoreCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  ScoreOptions& score = run.score;
  CLI::App* command =
      app.add_subcommand("score", "Trip score from driving events (time,kind,magnitude)");
  command->add_option("EVENTS", score.events, "Events file, CSV: time in ms, kind code, magnitude")
      ->required();
  command->add_option("--trip", score.trip,
                      "The events' trip (CSV or GPX): scored from its start to its end, as "
                      "the application does; without it, from the first to the last event");
  command->add_flag("--json", score.json, "Print JSON");
  addSettingsOptions(*command, run.settings);
  command->callback([&run, &out] { run.command = [&run, &out] { runScore(run.score, out); }; });
}

void addPlanCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  PlanOptions& plan = run.plan;
  CLI::App* command =
      app.add_subcommand("plan", "Important points and directions requests of a trip, as JSON");
  command->add_option("TRIP", plan.trip, "Trip file, CSV (lat,lng,time,speed,type) or GPX 1.1")
      ->required();
  command->add_option("--geojson", plan.geojson, "Also write a GeoJSON map, FILE");
  addSettingsOptions(*command, run.settings);
  command->callback([&run, &out] { run.command = [&run, &out] { runPlan(run.plan, out); }; });
}

void addDemoCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  DemoOptions& demo = run.demo;
  CLI::App* command = app.add_subcommand(
      "demo", "A simulated trip through the whole loop, with a summary and an SVG picture");
  addScenarioOptions(*command, demo.scenario);
  addCityOptions(*command, demo.city);
  command->add_option("--svg", demo.svg, "Picture to write")->capture_default_str();
  command->add_option("--geojson", demo.geojson, "Also write a GeoJSON map, FILE");
  command->add_flag("--json", demo.json, "Print the summary as JSON");
  addSettingsOptions(*command, run.settings);
  command->callback([command, &run, &out] {
    // --seed has a captured default, so the value alone cannot show whether the user gave one. The
    // count of occurrences can.
    run.demo.seedGiven = command->count("--seed") > 0;
    run.command = [&run, &out] { runDemo(run.demo, out); };
  });
}

void addEvalCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  EvalOptions& eval = run.eval;
  CLI::App* command = app.add_subcommand(
      "eval", "How well the loop removes GPS faults and keeps the route, over many trips");
  command->add_option("--seeds", eval.seeds, "Scenarios to run, seeds 1 to N")
      ->capture_default_str();
  command->add_option("--glitches", eval.glitches, "Glitches per trip")->capture_default_str();
  command->add_option("--minutes", eval.minutes, "Trip length, minutes")->capture_default_str();
  addCityOptions(*command, eval.city);
  command
      ->add_option("--sweep", eval.sweep,
                   "Run the same seeds once per value of one setting and chart the figures, "
                   "e.g. --sweep getSignificantlyBigCoef=1.2,1.5,2")
      ->type_name("NAME=V1,V2,...");
  command->add_option("--chart", eval.chart, "The sweep's chart, SVG")->capture_default_str();
  command->add_flag("--json", eval.json, "Print JSON");
  command->add_flag("--verbose", run.evalVerbose,
                    "Also show the library's log lines (errors of failing trips) on stderr");
  addSettingsOptions(*command, run.settings);
  command->callback([&run, &out] {
    // This runs at parse time, before runCommand reads run.logSink to install it.
    if (!run.evalVerbose) run.logSink = &discardLog;
    run.command = [&run, &out] { runEval(run.eval, out); };
  });
}

void addSettingsCommand(CLI::App& app, Invocation& run, std::ostream& out) {
  CLI::App* command = app.add_subcommand("settings", "List every setting with its type and value");
  addSettingsOptions(*command, run.settings);
  // runSettings gets only the output stream, but --set and --no-clean are still applied first, so
  // the list shows the changed values.
  command->callback([&run, &out] { run.command = [&out] { runSettings(out); }; });
}

// Applies the settings and runs the chosen command; faults become exit codes.
int runCommand(const Invocation& run, std::ostream& err) {
  // The scope restores the previous sink when runCommand returns by any path.
  const LogSinkScope logSinkScope(run.logSink);
  try {
    // Cleaning is switched before the assignments. A --set naming one part of the cleaning
    // therefore overrides the blanket switch rather than being undone by it.
    switchCleaning(!run.settings.noClean);
    for (const std::string& assignment : run.settings.assignments) applySetting(assignment);
    // This stays empty, and nothing runs, if no subcommand callback stored a command.
    if (run.command) run.command();
    return 0;
  } catch (const InputError& e) {
    err << "trippost: " << e.what() << "\n";
    return kInputFault;
  } catch (const std::exception& e) {
    err << "trippost: internal error: " << e.what() << "\n";
    return kInternalFault;
  }
}

}  // namespace

int runTrippost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CLI::App app{"trippost: the trip post-processing library from the command line"};
  app.name("trippost");
  // With no subcommand, or with two, parsing fails and the run exits with 2.
  app.require_subcommand(1);
  // Subcommand options are not passed up to the top-level app, so an option the chosen subcommand
  // lacks is an error.
  app.fallthrough(false);
  Invocation run;
  addSimulateCommand(app, run, out);
  addClassifyCommand(app, run, out);
  addScoreCommand(app, run, out);
  addPlanCommand(app, run, out);
  addDemoCommand(app, run, out);
  addEvalCommand(app, run, out);
  addSettingsCommand(app, run, out);

  // CLI11's vector form of parse takes the arguments from the back of the vector, so they are
  // given in reverse.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e, out, err);
    // app.exit prints the help or the error message. Help and version requests report Success and
    // exit with 0, while real parse errors exit with kInputFault.
    return status == static_cast<int>(CLI::ExitCodes::Success) ? 0 : kInputFault;
  }
  return runCommand(run, err);
}

}  // namespace trippost

/*
 * Drives the trippost command line through runTrippost with captured output streams. The tests
 * check exit statuses, stderr messages, JSON reports, and the SVG and GeoJSON files written. Each
 * test's fixture holds a SettingsGuard and a fresh temporary directory, so --set changes and
 * output files vanish after the test. Input files come from the TRIPPOST_FIXTURES directory.
 * Several tests chain subcommands: they simulate a trip and its events, then feed those files to
 * classify, plan and score, and compare the results with the demo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Trippost.hpp"
#include "support/SettingsGuard.hpp"
#include "support/TempDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fixtures directory is fixed at build time by the TRIPPOST_FIXTURES macro.
const std::string kFixtures = TRIPPOST_FIXTURES;

struct Outcome {
  // The status stays -1 until runTrippost returns, so an Outcome never passes for success by
  // default.
  int status = -1;
  std::string out;
  std::string err;
};

// Output goes to string streams rather than the console so tests can search it. The library's own
// writes to std::cerr do not land here, which is why evalLogLines swaps that buffer itself.
Outcome trippostWith(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome run;
  run.status = trippost::runTrippost(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A fresh directory for a test's output files, removed afterwards.
class CommandLineTest : public SettingsTest {
 protected:
  // Every output path lies inside the temporary directory, whose listing the tests check for
  // leftover files.
  std::string path(const std::string& name) const { return dir_.file(name); }
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }
  // A file that cannot be opened yields an empty string.
  static std::string contentOf(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The directory is built after the base's SettingsGuard and destroyed before it. Its name is
  // trippost-test plus six random characters.
  TempDirectory dir_{"trippost-test"};
};

struct BadInputCase {
  std::vector<std::string> arguments;
  std::string message;  // part of what stderr must say
};

TEST_F(CommandLineTest, BadInputNamesFileAndLineAndExitsWithTwo) {
  const std::string f = kFixtures + "/";
  const std::vector<BadInputCase> cases{
      {{"plan", f + "missing.csv"}, f + "missing.csv: cannot read: No such file or directory"},
      {{"plan", f + "bad_field_count.csv"}, f + "bad_field_count.csv:3: expected 5 fields"},
      {{"plan", f + "bad_number.csv"}, f + "bad_number.csv:4: lng \"east\" is not a longitude"},
      {{"plan", f + "unknown_type.csv"}, f + "unknown_type.csv:3: unknown point type \"BUS\""},
      {{"plan", f + "bad_header.csv"},
       f + "bad_header.csv:1: expected the header \"lat,lng,time,speed,type\""},
      {{"plan", f + "header_only.csv"}, f + "header_only.csv: no trip points after the header"},
      {{"plan", f + "no_track_points.gpx"}, f + "no_track_points.gpx: no track points"},
      {{"plan", f + "broken.gpx"}, f + "broken.gpx:5: not valid XML"},
      {{"plan", f + "no_time.gpx"}, f + "no_time.gpx:5: track point without <time>"},
      {{"classify", f + "unknown_type.gpx", "--expected-fixes", "3"},
       f + "unknown_type.gpx:6: unknown point type \"WALKING\""},
      {{"score", f + "events_back_in_time.csv"},
       f + "events_back_in_time.csv:3: time 900 is before"},
      {{"score", f + "events_after_trip.csv", "--trip", f + "good.csv"},
       f + "events_after_trip.csv: the event at 1718000009000 ms is outside the trip " + f +
           "good.csv (1718000000000 to 1718000002000 ms)"},
      {{"plan", f + "good.csv", "--set", "getFoo=1"}, "unknown setting \"getFoo\""},
      {{"plan", f + "good.csv", "--set", "getMaxRequestCount=many"}, "getMaxRequestCount is int32"},
      {{"classify", f + "good.csv"}, "--expected-fixes is required"},
      {{"simulate", "--out", path("trip.txt")}, "the trip file must end in .csv or .gpx"},
      {{"simulate", "--out", path("trip.csv"), "--minutes", "0"}, "cannot simulate that trip"},
      {{"simulate", "--out", path("trip.csv"), "--seed", "-4"}, "the seed is a whole number"},
      {{"eval", "--seeds", "0"}, "--seeds 0: at least one scenario"},
      {{"eval", "--city", "atlantis"}, "--city atlantis: the cities are grid and gothenburg"},
      {{"eval", "--city", "gothenburg", "--city-dir", path("none")},
       "no Gothenburg roads in " + path("none") + ": run scripts/fetch-city.sh"},
      {{"demo", "--city", "grid", "--faults", "barrier", "--svg", path("demo.svg")},
       "the street grid makes only spike faults"},
      {{"simulate", "--out", path("trip.csv"), "--faults", "meteor"}, "meteor"},
      {{"eval", "--sweep", "getSignificantlyBigCoef"}, "expected NAME=v1,v2,..."},
      {{"eval", "--sweep", "getSignificantlyBigCoef=1,big"}, "\"big\" is not a number"},
      {{"frobnicate"}, "A subcommand is required"},
  };
  // Every failure must exit with 2, and its stderr must contain the case's message. Messages name
  // the file and, where one applies, the line, as in bad_field_count.csv:3.
  for (const BadInputCase& c : cases) {
    const Outcome run = trippostWith(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << "stderr: " << run.err;
  }
  // No case may leave a file behind, including the cases whose output paths point into the
  // directory.
  EXPECT_TRUE(filesInDir().empty());
}

TEST_F(CommandLineTest, FailedCommandLeavesNoPartialOrChangedFile) {
  const std::string trip = path("trip.csv");
  // Seeds trip.csv with known text so the test can show that the failed command left it untouched.
  std::ofstream(trip) << "an earlier trip\n";
  // The trip is ready to write, its events file is not: neither is written.
  const Outcome run =
      trippostWith({"simulate", "--out", trip, "--events", path("no-such-dir/events.csv")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("no-such-dir/events.csv: cannot write"), std::string::npos) << run.err;
  // Both checks are needed: the old trip must be unchanged and no new file may exist. Together
  // they show the command wrote neither file before failing on the events path.
  EXPECT_EQ(contentOf(trip), "an earlier trip\n");
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"trip.csv"});
}

TEST_F(CommandLineTest, SimulatedTripAndEventsFeedClassifyPlanAndScore) {
  const std::string trip = path("trip.gpx");
  const std::string events = path("events.csv");
  // Seed 5, four minutes, one glitch. The trip is GPX, so classify and plan read it through the
  // GPX path.
  Outcome run = trippostWith({"simulate", "--seed", "5", "--minutes", "4", "--glitches", "1",
                              "--out", trip, "--events", events});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("glitches at trip indices: "), std::string::npos);

  // 1000 expected fixes against the roughly 240 recorded gives a whole-number share of 0, so the
  // trip counts as partial.
  run = trippostWith({"classify", trip, "--expected-fixes", "1000", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json classes = json::parse(run.out);
  ASSERT_EQ(classes["results"].size(), 3u);
  EXPECT_EQ(classes["results"][0]["type"], "SUBWAY");
  // Fewer fixes than expected, far from every subway city: partial fixes only.
  EXPECT_DOUBLE_EQ(classes["results"][0]["confidence"].get<double>(), 0.4 * 0.8);

  const std::string map = path("plan.geojson");
  run = trippostWith({"plan", trip, "--geojson", map});
  ASSERT_EQ(run.status, 0) << run.err;
  const json plan = json::parse(run.out);
  // The bound 4 * 60 is one point per second of the four simulated minutes.
  EXPECT_GT(plan["points"].get<size_t>(), 4u * 60u);
  ASSERT_FALSE(plan["importantPoints"].empty());
  ASSERT_FALSE(plan["requests"].empty());
  // A request holds at most ten points and begins at the first important point.
  EXPECT_LE(plan["requests"][0].size(), 10u);
  EXPECT_EQ(plan["requests"][0][0]["lat"], plan["importantPoints"][0]["lat"]);
  const json geo = json::parse(contentOf(map));
  EXPECT_EQ(geo["type"], "FeatureCollection");
  size_t importantFeatures = 0;
  for (const json& feature : geo["features"])
    importantFeatures += feature["properties"]["layer"] == "important";
  EXPECT_EQ(importantFeatures, plan["importantPoints"].size());

  run = trippostWith({"score", events, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json score = json::parse(run.out);
  // The total score must lie between 0 and 100.
  EXPECT_GE(score["score"]["totalScore"].get<int>(), 0);
  EXPECT_LE(score["score"]["totalScore"].get<int>(), 100);
  EXPECT_EQ(score["evaluations"].get<int>(), 4);  // three whole minutes and the end
}

TEST_F(CommandLineTest, ScoreOverTheTripAgreesWithTheDemo) {
  const std::string trip = path("trip.gpx");
  const std::string events = path("events.csv");
  // Uses simulate's defaults. The equality below requires these to produce the same trip and
  // events as the grid demo.
  ASSERT_EQ(trippostWith({"simulate", "--out", trip, "--events", events}).status, 0);
  const Outcome demo =
      trippostWith({"demo", "--city", "grid", "--svg", path("demo.svg"), "--json"});
  ASSERT_EQ(demo.status, 0) << demo.err;
  const json demoScore = json::parse(demo.out)["score"];

  Outcome run = trippostWith({"score", events, "--trip", trip, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole score objects are compared, so every field must match, not just the total.
  EXPECT_EQ(json::parse(run.out)["score"], demoScore);
  // The events alone span less than the trip: their first to their last.
  run = trippostWith({"score", events, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GT(json::parse(run.out)["score"]["startTime"], demoScore["startTime"]);

  run = trippostWith({"score", events, "--trip", trip});
  ASSERT_EQ(run.status, 0) << run.err;
  // The plain-text summary states the span in minutes, ten for the default trip, and the same
  // total as the demo.
  EXPECT_NE(run.out.find(" over 10 minutes, "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("total " + std::to_string(demoScore["totalScore"].get<int>())),
            std::string::npos)
      << run.out;
}

TEST_F(CommandLineTest, FiguresForPeopleAreRoundedAlike) {
  // Plain text pads the type to a fixed width and rounds confidences to two places, so 0.4 * 0.8
  // prints as 0.32.
  Outcome run = trippostWith({"classify", kFixtures + "/good.csv", "--expected-fixes", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("SUBWAY       confidence 0.32\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("UNKNOWN      confidence 1.00\n"), std::string::npos) << run.out;
  // 2.26 minutes prints as 2.3, rounded to one decimal place like the confidences.
  run = trippostWith({"demo", "--city", "grid", "--svg", path("demo.svg"), "--minutes", "2.26"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("seed 4, 2.3 minutes, 3 glitches\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("classifier    SUBWAY 0.00, PLANE 0.00, UNKNOWN 1.00"), std::string::npos)
      << run.out;
}

TEST_F(CommandLineTest, ScoreWithoutScoredEventsKeepsAccelerationAndCorneringAtTheTop) {
  // With no scored events, acceleration and cornering stay at 100, and the reported span is 0 to
  // 1200000 ms.
  const Outcome run = trippostWith({"score", kFixtures + "/events_difficulty_only.csv", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json score = json::parse(run.out)["score"];
  EXPECT_EQ(score["accelScore"], 100);
  EXPECT_EQ(score["corneringScore"], 100);
  EXPECT_EQ(score["startTime"], 0);
  EXPECT_EQ(score["endTime"], 1200000);
}

TEST_F(CommandLineTest, SetChangesTheSettingTheCommandRunsWith) {
  // Settings are keyed by getter name. A threshold of 1 makes the scale 1, so partial fixes alone
  // give 0.4, and the activity shows up as the third result.
  const Outcome run = trippostWith({"classify", kFixtures + "/good.csv", "--expected-fixes", "10",
                                    "--json", "--set", "getMinConfidenceThreshold=1", "--set",
                                    "getMotionActivity=ACTIVITY_2"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json classes = json::parse(run.out);
  EXPECT_EQ(classes["results"][0]["confidence"], 0.4);  // partial fixes, now scaled by 1
  EXPECT_EQ(classes["results"][2]["type"], "ACTIVITY_2");
}

TEST_F(CommandLineTest, DemoWritesItsSummaryAndAPictureWithALegend) {
  const std::string svg = path("demo.svg");
  const std::string map = path("demo.geojson");
  const Outcome run =
      trippostWith({"demo", "--city", "grid", "--svg", svg, "--geojson", map, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json summary = json::parse(run.out);
  EXPECT_EQ(summary["scenario"]["seed"], 4);
  EXPECT_EQ(summary["glitches"].size(), 3u);
  EXPECT_GT(summary["requests"].get<int>(), 7);
  EXPECT_TRUE(summary["errors"].empty()) << summary["errors"];

  pugi::xml_document picture;
  // The SVG is loaded as XML so its groups can be checked by id.
  ASSERT_TRUE(picture.load_file(svg.c_str()));
  const pugi::xml_node root = picture.child("svg");
  ASSERT_TRUE(root);
  // Finds the first g element with that id anywhere in the document. An empty node, which tests
  // false, means the group is absent.
  const auto group = [&](const std::string& id) {
    return root.select_node(("//g[@id='" + id + "']").c_str()).node();
  };
  for (const char* id : {"roads", "trip", "important", "suspected", "removed", "glitches",
                         "final-route", "legend"}) {
    EXPECT_TRUE(group(id)) << id;
  }
  // One path per glitch in the glitches group.
  EXPECT_EQ(group("glitches").select_nodes("path").size(), 3u);
  EXPECT_EQ(std::string(root.child_value("title")),
            "trippost demo, seed 4: 0 of 3 glitches removed; 2 points removed");  // cleaned first
  // Two markers, one for the start and one for the end.
  EXPECT_EQ(group("ends").select_nodes("*").size(), 2u);
  EXPECT_GE(group("direction").select_nodes("path").size(), 10u);  // 5.5 km of trip
  std::vector<std::string> labels;
  for (const pugi::xpath_node& text : group("labels").select_nodes("text"))
    labels.push_back(text.node().child_value());
  // Each glitch index must appear as a label exactly once, and start and end once each.
  for (const json& glitch : summary["glitches"]) {
    const std::string index = std::to_string(glitch.get<int>());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), index), 1) << index;
  }
  for (const char* end : {"start", "end"})
    EXPECT_EQ(std::count(labels.begin(), labels.end(), end), 1) << end;
  EXPECT_EQ(group("important").select_nodes("circle").size(), summary["importantIndices"].size());
  EXPECT_NO_THROW(json::parse(contentOf(map)));
  // Only the two outputs asked for remain.
  EXPECT_EQ(filesInDir().size(), 2u);  // no temporary file left
}

// trippost cleans trips unless told --no-clean; --set still changes each part.
TEST_F(CommandLineTest, CleaningIsOnUnlessNoCleanAndSetOverridesIt) {
  // Runs the settings listing and reports each cleaning part as 1 when its line contains true. A
  // missing line gives 0, because the npos check short-circuits before substr. The three
  // characters follow the order of the list below.
  const auto cleaningParts = [](const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"settings"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const Outcome run = trippostWith(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string on;
    for (const char* part : {"isBurstCleaning", "isSpeedCleaning", "isStopDriftCleaning"}) {
      const size_t line = run.out.find(part);
      const size_t end = run.out.find('\n', line);
      const bool isOn = line != std::string::npos &&
                        run.out.substr(line, end - line).find("true") != std::string::npos;
      on += isOn ? '1' : '0';
    }
    return on;
  };
  // --set overrides --no-clean for the part it names, and on its own it turns off only that part.
  EXPECT_EQ(cleaningParts({}), "111");
  EXPECT_EQ(cleaningParts({"--no-clean"}), "000");
  EXPECT_EQ(cleaningParts({"--no-clean", "--set", "isSpeedCleaning=true"}), "010");
  EXPECT_EQ(cleaningParts({"--set", "isStopDriftCleaning=false"}), "110");
}

// The street grid demo's glitches are single fixes thrown onto a neighbouring
// street: cleaning drops them before the important points are chosen;
// uncleaned, one becomes an important point.
TEST_F(CommandLineTest, DemoGlitchesNeverBecomeImportantPointsWhenCleaned) {
  // Counts the glitch indices that also appear among the important indices.
  const auto importantGlitches = [&](const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"demo",  "--city",         "grid",
                                       "--svg", path("demo.svg"), "--json"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const Outcome run = trippostWith(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    const json summary = json::parse(run.out);
    const json& important = summary["importantIndices"];
    return std::count_if(
        summary["glitches"].begin(), summary["glitches"].end(), [&](const json& glitch) {
          return std::find(important.begin(), important.end(), glitch) != important.end();
        });
  };
  EXPECT_EQ(importantGlitches({}), 0);
  EXPECT_EQ(importantGlitches({"--no-clean"}), 1);
}

// The library's log lines (here the facade's "Init" line of debug mode) that
// an eval run writes to standard error.
std::string evalLogLines(const std::vector<std::string>& extra) {
  std::vector<std::string> arguments{"eval",  "--seeds",         "2", "--minutes", "2",
                                     "--set", "isDebugMode=true"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  std::ostringstream captured;
  // Swaps std::cerr's buffer for the string stream and restores it after the run, so the library's
  // direct writes to std::cerr land in captured, separate from run.err.
  std::streambuf* const standardError = std::cerr.rdbuf(captured.rdbuf());
  const Outcome run = trippostWith(arguments);
  std::cerr.rdbuf(standardError);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.out.empty());  // the summary stays
  return captured.str();
}

TEST_F(CommandLineTest, EvalShowsTheLibrarysLogOnlyWhenVerbose) {
  // Even with debug mode on, nothing reaches std::cerr without --verbose. With it, the Init line
  // appears.
  EXPECT_EQ(evalLogLines({}), "");
  EXPECT_NE(evalLogLines({"--verbose"}).find("Init ListImportantPoints"), std::string::npos);
}

TEST_F(CommandLineTest, EvalCountsGlitchesRequestsAndTime) {
  const Outcome run =
      trippostWith({"eval", "--seeds", "3", "--glitches", "2", "--minutes", "5", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json report = json::parse(run.out);
  // Three seeds at two glitches each make six glitches.
  EXPECT_EQ(report["scenarios"], 3);
  EXPECT_EQ(report["glitches"], 6);
  EXPECT_LE(report["removedGlitches"].get<int>(), report["importantGlitches"].get<int>());
  EXPECT_GE(report["requestsPerTrip"].get<double>(),
            3.0);  // at least the three rounds of one request each
  EXPECT_EQ(report["uncoveredTrips"], 0);
  EXPECT_LE(report["glitchesLeft"].get<int>(), 6);
  const json& lengthError = report["routeLengthError"];
  EXPECT_GE(lengthError["mean"].get<double>(), 0.0);
  EXPECT_LE(lengthError["mean"].get<double>(), lengthError["worst"].get<double>());
}

// Each value of a sweep runs the same seeds; the chart shows every value.
TEST_F(CommandLineTest, SweepRunsTheSameSeedsForEachValueAndChartsThem) {
  const std::string chart = path("sweep.svg");
  // Three values of getSignificantlyBigCoef, each run over the same three seeds.
  const Outcome run =
      trippostWith({"eval", "--seeds", "3", "--minutes", "3", "--sweep",
                    "getSignificantlyBigCoef=1.2,1.6,4", "--chart", chart, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json report = json::parse(run.out);
  ASSERT_EQ(report["runs"].size(), 3u);
  EXPECT_EQ(report["runs"][2]["value"], 4.0);
  for (const json& r : report["runs"]) {
    EXPECT_EQ(r["scenarios"], 3);
    // The same seeds give the same trips, so the glitch counts and initial important points per
    // trip match run 0 for every value.
    EXPECT_EQ(r["glitches"], report["runs"][0]["glitches"]);  // the same trips
    EXPECT_EQ(r["importantPoints"]["initialPerTrip"],
              report["runs"][0]["importantPoints"]["initialPerTrip"]);
  }
  // A higher coefficient suspects fewer legs: never more removed by distance.
  EXPECT_GE(report["runs"][0]["byDistance"]["removed"].get<int>(),
            report["runs"][2]["byDistance"]["removed"].get<int>());
  pugi::xml_document svg;
  ASSERT_TRUE(svg.load_string(contentOf(chart).c_str()));
  EXPECT_EQ(svg.select_nodes("//polyline").size(), 4u);  // precision, recall, length, shape
  // The value 4 appears in the chart as a text label.
  EXPECT_NE(contentOf(chart).find(">4</text>"), std::string::npos);
}

}  // namespace

// simulate, classify, score and settings: the subcommands that need no
// directions loop.
#include <iomanip>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Commands.hpp"
#include "EventsFile.hpp"
#include "InputError.hpp"
#include "JsonValues.hpp"
#include "ScoreReplay.hpp"
#include "SettingsOverrides.hpp"
#include "TextFile.hpp"
#include "TextValues.hpp"
#include "TripReader.hpp"
#include "TripWriter.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"

namespace trippost {

namespace {

using nlohmann::json;

// Matches the suffix without regard to case by lowering only the path's tail, so the extension
// must be passed in lower case; "TRIP.GPX" matches ".gpx". The length check comes first because a
// negative start for substr would wrap around and throw.
bool hasExtension(const std::string& path, const std::string& extension) {
  if (path.size() < extension.size()) return false;
  std::string end = path.substr(path.size() - extension.size());
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == extension;
}

// The score's period when only the events are known: the first to the last.
TripEnds eventsSpan(const std::vector<ScoreEvent>& events) {
  TripEnds ends;
  ends.startTime = events.front().time;
  ends.endTime = events.back().time;
  return ends;
}

// The trip's first and last points, as the application resets and closes the
// score; every event must fall between them.
TripEnds tripSpan(const ScoreOptions& options, const std::vector<ScoreEvent>& events) {
  // Only the first and last events are checked, so the inner events are covered only when the list
  // is in time order.
  const TripEnds ends = tripEndsOf(readTrip(options.trip));
  for (const ScoreEvent& event : {events.front(), events.back()}) {
    if (event.time < ends.startTime || event.time > ends.endTime) {
      // For example: "ev.csv: the event at 500 ms is outside the trip t.csv (1000 to 9000 ms)".
      throw InputError(options.events + ": the event at " + std::to_string(event.time) +
                       " ms is outside the trip " + options.trip + " (" +
                       std::to_string(ends.startTime) + " to " + std::to_string(ends.endTime) +
                       " ms)");
    }
  }
  return ends;
}

}  // namespace

// Refuses a bad --out extension before simulating anything. The trip text, and the events text
// when --events-out is set, are both built before any file is added. OutputFiles receives both and
// writes them in commit, so a failure while building the texts writes no file.
void runSimulate(const SimulateOptions& options, std::ostream& out) {
  // The format follows the extension: .gpx writes GPX, .csv writes CSV, and anything else is
  // refused.
  const bool gpx = hasExtension(options.out, ".gpx");
  if (!gpx && !hasExtension(options.out, ".csv")) {
    throw InputError("--out " + options.out + ": the trip file must end in .csv or .gpx");
  }
  const CityChoice city(options.city);
  const sim::TripSettings settings{options.scenario.minutes, options.scenario.glitches,
                                   options.city.faults};
  const sim::SimulatedTrip trip = city.makeTrip(settings, options.scenario.seed);
  const std::vector<razazozovu::RoadEventPoint>& points = trip.drive.points;
  const std::string tripText = gpx ? tripToGpx(points) : tripToCsv(points);
  std::string eventsText;
  if (!options.eventsOut.empty()) {
    eventsText = eventsToCsv(scoreEventsOf(trip.drive.events));
  }
  OutputFiles files;
  files.add(options.out, tripText);
  if (!options.eventsOut.empty()) files.add(options.eventsOut, eventsText);
  files.commit();

  out << "wrote " << points.size() << " points (" << trip.drive.gpsFixCount << " GPS fixes) to "
      << options.out << "\n";
  out << "glitches at trip indices:";
  for (size_t g : trip.drive.glitches) out << " " << g;
  // An empty list prints "glitches at trip indices: none"; otherwise the line ends after the last
  // index.
  out << (trip.drive.glitches.empty() ? " none\n" : "\n");
  // Fault lists are printed only for cities other than "grid".
  if (options.city.city != "grid") {
    for (const sim::Fault& fault : trip.faults) {
      out << "  " << sim::faultName(fault.kind) << ":";
      for (size_t i : fault.indices) out << " " << i;
      out << "\n";
    }
  }
  if (!options.eventsOut.empty()) {
    out << "wrote " << trip.drive.events.size() << " driving events to " << options.eventsOut
        << "\n";
  }
}

// Reads the trip, passes the expected GPS fix count to the shared classifier from get(), and
// prints its results as indented JSON or as one text line per transport type.
void runClassify(const ClassifyOptions& options, std::ostream& out) {
  const std::vector<razazozovu::RoadEventPoint> points = readTrip(options.trip);
  razazozovu::TransportationParams params;
  params.expectedGPSPointCount = options.expectedFixes;
  const std::vector<razazozovu::TransportationResult> results =
      razazozovu::TransportationClassifierInterface::get()->classify(points, params);
  if (options.json) {
    json list = json::array();
    for (const razazozovu::TransportationResult& r : results) {
      list.push_back(transportationJson(r));
    }
    out << json{{"points", points.size()},
                {"expectedFixes", options.expectedFixes},
                {"results", list}}
               .dump(2)
        << "\n";
    return;
  }
  out << options.trip << ": " << points.size() << " points, " << options.expectedFixes
      << " GPS fixes expected\n";
  for (const razazozovu::TransportationResult& r : results) {
    // std::left and setw(12) pad each type name to 12 columns so the confidences line up.
    out << "  " << std::left << std::setw(12) << transportationTypeName(r.type) << " confidence "
        << formatConfidence(r.confidence) << "\n";
  }
}

// The score's period is the trip's start and end when --trip is given, else the first to the last
// event. The trip must contain every event. An invalid_argument from replayScore becomes an
// InputError that names the period's source.
void runScore(const ScoreOptions& options, std::ostream& out) {
  const std::vector<ScoreEvent> events =
      parseEventsCsv(readTextFile(options.events), options.events);
  const TripEnds ends = options.trip.empty() ? eventsSpan(events) : tripSpan(options, events);
  ScoreReplayResult result;
  try {
    result = replayScore(events, ends);
  } catch (const std::invalid_argument& e) {
    throw InputError((options.trip.empty()
                          ? options.events + ": the events from the first to the last"
                          : options.trip + ": the trip from its start to its end") +
                     ": " + e.what());
  }
  const razazozovu::ScoreRec& s = result.score;
  if (options.json) {
    out << json{{"events", events.size()},
                {"scoredEvents", result.scoredEvents},
                {"evaluations", result.evaluations},
                {"score", scoreJson(s)}}
               .dump(2)
        << "\n";
    return;
  }
  out << options.events << ": " << events.size() << " events (" << result.scoredEvents
      << " at or above their kind's threshold) over "
      << formatMinutes(static_cast<double>(s.endTime - s.startTime) / 60000.0)
      << " minutes, evaluated " << result.evaluations << " times\n";
  out << "  acceleration " << s.accelScore << ", cornering " << s.corneringScore << ", fuel "
      << s.fuelScore << ", total " << s.totalScore << "\n";
}

// Prints one left-aligned row per setting, with columns 34, 20 and 12 wide. std::left stays set on
// the stream, and the group comes last without padding.
void runSettings(std::ostream& out) {
  for (const SettingDescription& s : describeSettings()) {
    out << std::left << std::setw(34) << s.getter << std::setw(20) << s.type << std::setw(12)
        << s.value << s.group << "\n";
  }
}

}  // namespace trippost

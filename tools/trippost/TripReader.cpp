/*
 * Reads a trip file into RoadEventPoints. readTrip picks CSV or GPX by the file extension, or else
 * by the first character. parseTripCsv checks a fixed header and then five fields per row;
 * parseTripGpx walks gpx, trk, trkseg and trkpt with GpxPointReader, then fills in missing speeds
 * with withDerivedSpeeds. Each rejection throws InputError with the file name and a line number:
 * from LineOfOffset, from the CSV line count, or 0 for a whole-file problem. parseIsoTime and
 * formatIsoTime convert between ISO 8601 text and milliseconds since 1970 through civil-day
 * arithmetic.
 */
#include "TripReader.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "InputError.hpp"
#include "TextFile.hpp"
#include "TextValues.hpp"
#include "razazozovu/DistanceEarth.hpp"

namespace trippost {

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr const char* kCsvHeader = "lat,lng,time,speed,type";

// getline drops a last empty field, so a trailing comma adds one back: "a,b," gives 3 fields, and
// "" gives none.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(trimmed(field));
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

bool isLatitude(double v) { return v >= -90.0 && v <= 90.0; }
bool isLongitude(double v) { return v >= -180.0 && v <= 180.0; }

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// Whether text holds the pattern from `from` on, 'd' standing for a digit.
bool matchesAt(const std::string& text, size_t from, const char* pattern) {
  for (size_t i = 0; pattern[i] != '\0'; ++i) {
    if (from + i >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[from + i]);
    if (pattern[i] == 'd' ? !std::isdigit(c) : c != static_cast<unsigned char>(pattern[i]))
      return false;
  }
  return true;
}

// The name of an element without its namespace prefix.
std::string localName(const pugi::xml_node& node) {
  const std::string name = node.name();
  const size_t colon = name.find(':');
  // "gpx:trkpt" gives "trkpt", so any namespace prefix matches.
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, const std::string& name) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && localName(c) == name) return c;
  }
  return {};
}

// A <speed> in the point itself (GPX 1.0 style) or anywhere in its extensions.
pugi::xml_node speedElement(const pugi::xml_node& point) {
  // A direct child wins; otherwise a stack walk returns the first <speed> it meets among the
  // extensions' descendants.
  if (pugi::xml_node direct = child(point, "speed")) return direct;
  pugi::xml_node extensions = child(point, "extensions");
  if (!extensions) return {};
  std::vector<pugi::xml_node> pending{extensions};
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      if (localName(c) == "speed") return c;
      pending.push_back(c);
    }
  }
  return {};
}

// Maps a byte offset to a 1-based line by counting, with a binary search, the newlines that come
// before it.
class LineOfOffset {
 public:
  explicit LineOfOffset(const std::string& content) {
    for (size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\n') newlines_.push_back(i);
    }
  }
  int operator()(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto before =
        std::lower_bound(newlines_.begin(), newlines_.end(), static_cast<size_t>(offset));
    return static_cast<int>(before - newlines_.begin()) + 1;
  }

 private:
  std::vector<size_t> newlines_;
};

// The children of `parent` that are elements named `name` (namespace prefix aside).
std::vector<pugi::xml_node> elements(const pugi::xml_node& parent, const char* name) {
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element && localName(node) == name) found.push_back(node);
  }
  return found;
}

// hasSpeed tells withDerivedSpeeds whether the file gave the speed or it must be computed.
struct GpxPoint {
  RoadEventPoint point;
  bool hasSpeed = false;
};

// One <trkpt>: its position and time, and its type and speed where given.
class GpxPointReader {
 public:
  // Holds references only: the name and the LineOfOffset must outlive the reader.
  GpxPointReader(const std::string& name, const LineOfOffset& lineOf)
      : name_(name), lineOf_(lineOf) {}

  GpxPoint operator()(const pugi::xml_node& point) const {
    // Each error message points at the element that caused it, falling back to the point's own
    // line.
    const int line = lineOf_(point.offset_debug());
    const std::optional<double> lat = parseDouble(point.attribute("lat").as_string());
    const std::optional<double> lng = parseDouble(point.attribute("lon").as_string());
    if (!lat || !isLatitude(*lat)) {
      throw InputError(atLine(name_, line, "track point without a valid lat attribute"));
    }
    if (!lng || !isLongitude(*lng)) {
      throw InputError(atLine(name_, line, "track point without a valid lon attribute"));
    }
    const int64_t time = timeOf(point, line);
    const PointType type = typeOf(point);
    const pugi::xml_node speedNode = speedElement(point);
    // A missing <speed> reads as 0 here with hasSpeed false, so the speed is derived later.
    return {{*lat, *lng, time, speedOf(speedNode), type}, static_cast<bool>(speedNode)};
  }

 private:
  int64_t timeOf(const pugi::xml_node& point, int line) const {
    const pugi::xml_node timeNode = child(point, "time");
    int64_t time = 0;
    // A time is required, with no default, unlike type and speed.
    if (!timeNode) throw InputError(atLine(name_, line, "track point without <time>"));
    if (!parseIsoTime(timeNode.child_value(), time)) {
      throw InputError(
          atLine(name_, lineOf_(timeNode.offset_debug()),
                 "<time> \"" + trimmed(timeNode.child_value()) + "\" is not an ISO 8601 time"));
    }
    return time;
  }

  PointType typeOf(const pugi::xml_node& point) const {
    const pugi::xml_node typeNode = child(point, "type");
    // With no <type>, the point counts as a plain GPS fix.
    if (!typeNode) return PointType::GPS_FIX;
    const std::optional<PointType> parsedType = parsePointType(typeNode.child_value());
    if (!parsedType) {
      throw InputError(atLine(name_, lineOf_(typeNode.offset_debug()),
                              "unknown point type \"" + trimmed(typeNode.child_value()) +
                                  "\" (expected EVENT, CORNERING or GPS_FIX)"));
    }
    return *parsedType;
  }

  double speedOf(const pugi::xml_node& speedNode) const {
    if (!speedNode) return 0.0;
    const std::optional<double> parsedSpeed = parseDouble(speedNode.child_value());
    if (!parsedSpeed) {
      throw InputError(
          atLine(name_, lineOf_(speedNode.offset_debug()),
                 "<speed> \"" + trimmed(speedNode.child_value()) + "\" is not a number"));
    }
    return *parsedSpeed;
  }

  const std::string& name_;
  const LineOfOffset& lineOf_;
};

// The points, with the speeds the file does not give derived: distance over
// time from the previous point (for the first point, to the next).
std::vector<RoadEventPoint> withDerivedSpeeds(const std::vector<GpxPoint>& read) {
  std::vector<RoadEventPoint> points;
  points.reserve(read.size());
  for (const GpxPoint& p : read) points.push_back(p.point);
  const auto derived = [&](size_t from, size_t to) {
    const double seconds = static_cast<double>(points[to].time - points[from].time) / 1000.0;
    // Zero, negative or NaN time steps give speed 0 instead of a division by zero or a negative
    // speed.
    if (!(seconds > 0.0)) return 0.0;
    const double metres =
        distanceEarth(points[from].lat, points[from].lng, points[to].lat, points[to].lng);
    // For example, a distance of 100 over 5000 ms gives 100 / 5 = 20.
    return std::isfinite(metres) ? metres / seconds : 0.0;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    if (read[i].hasSpeed) continue;
    if (i > 0) {
      // Uses the previous point's position whether or not that point had a given speed. Points
      // from different segments follow each other here too.
      points[i].speed = derived(i - 1, i);
    } else if (points.size() > 1) {
      // A lone point without a speed stays at 0.
      points[i].speed = derived(0, 1);
    }
  }
  return points;
}

}  // namespace

std::vector<RoadEventPoint> parseTripCsv(const std::string& content, const std::string& name) {
  std::vector<RoadEventPoint> points;
  std::istringstream in(content);
  std::string line;
  int lineNumber = 0;
  bool headerSeen = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Only the first line can carry the byte order mark; it is removed before the header test.
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // byte order mark
    // Blank lines are skipped but still counted, so later line numbers match the file.
    if (trimmed(line).empty()) continue;
    const std::vector<std::string> fields = splitFields(trimmed(line));
    if (!headerSeen) {
      std::string header;
      // Fields are rejoined after trimming, so blanks around commas are allowed, but names and
      // case must match exactly.
      for (size_t i = 0; i < fields.size(); ++i) header += (i > 0 ? "," : "") + fields[i];
      if (header != kCsvHeader) {
        throw InputError(atLine(name, lineNumber,
                                std::string("expected the header \"") + kCsvHeader +
                                    "\", found \"" + trimmed(line) + "\""));
      }
      headerSeen = true;
      continue;
    }
    // Checked before any value, so a short or long row reports its field count, not a bad value.
    if (fields.size() != 5) {
      throw InputError(atLine(name, lineNumber,
                              "expected 5 fields (" + std::string(kCsvHeader) + "), found " +
                                  std::to_string(fields.size())));
    }
    const std::optional<double> lat = parseDouble(fields[0]);
    const std::optional<double> lng = parseDouble(fields[1]);
    const std::optional<int64_t> time = parseInt64(fields[2]);
    const std::optional<double> speed = parseDouble(fields[3]);
    const std::optional<PointType> type = parsePointType(fields[4]);
    // Checks run in field order, so the first bad field is the one reported.
    if (!lat || !isLatitude(*lat)) {
      throw InputError(
          atLine(name, lineNumber, "lat \"" + fields[0] + "\" is not a latitude in degrees"));
    }
    if (!lng || !isLongitude(*lng)) {
      throw InputError(
          atLine(name, lineNumber, "lng \"" + fields[1] + "\" is not a longitude in degrees"));
    }
    if (!time) {
      throw InputError(
          atLine(name, lineNumber, "time \"" + fields[2] + "\" is not whole milliseconds"));
    }
    if (!speed)
      throw InputError(atLine(name, lineNumber, "speed \"" + fields[3] + "\" is not a number"));
    if (!type) {
      throw InputError(atLine(
          name, lineNumber,
          "unknown point type \"" + fields[4] + "\" (expected EVENT, CORNERING or GPS_FIX)"));
    }
    points.push_back({*lat, *lng, *time, *speed, *type});
  }
  if (!headerSeen) {
    throw InputError(
        atLine(name, 0, std::string("empty file, expected the header \"") + kCsvHeader + "\""));
  }
  if (points.empty()) throw InputError(atLine(name, 0, "no trip points after the header"));
  return points;
}

std::vector<RoadEventPoint> parseTripGpx(const std::string& content, const std::string& name) {
  const LineOfOffset lineOf(content);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
  if (!parsed) {
    // pugixml gives the parse error's byte offset, which becomes a line.
    throw InputError(
        atLine(name, lineOf(parsed.offset), std::string("not valid XML: ") + parsed.description()));
  }
  const pugi::xml_node root = document.document_element();
  // Any namespace prefix on the root is accepted, as long as the local name is gpx.
  if (localName(root) != "gpx") {
    throw InputError(atLine(name, lineOf(root.offset_debug()),
                            "not a GPX file (root element <" + std::string(root.name()) + ">)"));
  }
  const GpxPointReader reader{name, lineOf};
  std::vector<GpxPoint> read;
  // Only direct children on each level count; points from every track and segment join into one
  // list in document order.
  for (const pugi::xml_node track : elements(root, "trk")) {
    for (const pugi::xml_node segment : elements(track, "trkseg")) {
      for (const pugi::xml_node point : elements(segment, "trkpt")) read.push_back(reader(point));
    }
  }
  if (read.empty()) throw InputError(atLine(name, 0, "no track points (<trk><trkseg><trkpt>)"));
  return withDerivedSpeeds(read);
}

std::vector<RoadEventPoint> readTrip(const std::string& path) {
  const std::string content = readTextFile(path);
  const std::string lower = lowerCase(path);
  // Extensions compare case-insensitively: "TRIP.GPX" is read as GPX.
  if (endsWith(lower, ".csv")) return parseTripCsv(content, path);
  if (endsWith(lower, ".gpx")) return parseTripGpx(content, path);
  // Without a known extension, content whose first non-blank character (after any byte order mark)
  // is '<' is taken as GPX, and anything else as CSV.
  const size_t first = content.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (first != std::string::npos && content[first] == '<') return parseTripGpx(content, path);
  return parseTripCsv(content, path);
}

bool parseIsoTime(const std::string& text, int64_t& milliseconds) {
  const std::string value = trimmed(text);
  // Every field exactly its digits: sscanf alone would take signs and blanks.
  if (!matchesAt(value, 0, "dddd-dd-ddTdd:dd:dd")) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  if (std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                  &second, &consumed) != 6 ||
      consumed != 19) {
    return false;
  }
  // Second 60 is allowed for a leap second.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return false;
  size_t at = 19;
  int64_t fraction = 0;
  if (at < value.size() && value[at] == '.') {
    ++at;
    // Digit weights 100, 10, 1 and then 0, so digits past milliseconds are dropped: ".5" gives 500
    // and ".1234" gives 123.
    int64_t scale = 100;
    const size_t digitsStart = at;
    while (at < value.size() && std::isdigit(static_cast<unsigned char>(value[at]))) {
      fraction += (value[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == digitsStart) return false;
  }
  // A time with no zone is taken as UTC.
  int64_t offsetMinutes = 0;
  if (at < value.size()) {
    if (value[at] == 'Z' && at + 1 == value.size()) {
      at = value.size();
    } else if ((value[at] == '+' || value[at] == '-') && value.size() == at + 6 &&
               matchesAt(value, at + 1, "dd:dd")) {
      int zoneHours = 0, zoneMinutes = 0;
      if (std::sscanf(value.c_str() + at + 1, "%2d:%2d", &zoneHours, &zoneMinutes) != 2 ||
          zoneHours > 23 || zoneMinutes > 59) {
        return false;
      }
      // "+02:00" gives 120 minutes, subtracted below, so 02:00:00+02:00 is midnight UTC; "-05:30"
      // gives -330.
      offsetMinutes = (value[at] == '-' ? -1 : 1) * (zoneHours * 60 + zoneMinutes);
    } else {
      return false;
    }
  }
  const int64_t days = daysFromCivil(year, month, day);
  const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second - offsetMinutes * 60;
  milliseconds = seconds * 1000 + fraction;
  return true;
}

// Always UTC with a Z and three fractional digits; 0 gives "1970-01-01T00:00:00.000Z".
std::string formatIsoTime(int64_t milliseconds) {
  // Floor division so that times before 1970 format too.
  const int64_t perDay = 86400000;
  int64_t days = milliseconds / perDay;
  int64_t inDay = milliseconds % perDay;
  // Floor division: -1 ms gives days -1 and inDay 86399999, that is 1969-12-31T23:59:59.999Z.
  if (inDay < 0) {
    inDay += perDay;
    --days;
  }
  // civil_from_days
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  // monthIndex counts from March, so 10 and 11 are January and February of the next year.
  const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ",
                static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day), static_cast<long long>(inDay / 3600000),
                static_cast<long long>(inDay / 60000 % 60),
                static_cast<long long>(inDay / 1000 % 60), static_cast<long long>(inDay % 1000));
  return text;
}

}  // namespace trippost

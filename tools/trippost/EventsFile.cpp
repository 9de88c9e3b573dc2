/*
 * Reads and writes the score tracker's driving events as CSV text. parseEventsCsv splits each
 * non-blank, trimmed line on commas and turns the three fields into a ScoreEvent using the
 * TextValues parsers. It stops at the first bad row with an InputError that atLine points at the
 * file and line. eventsToCsv writes a header and one row per event in the same column order.
 */
#include "EventsFile.hpp"

#include <optional>
#include <sstream>

#include "InputError.hpp"
#include "TextValues.hpp"

namespace trippost {

std::vector<ScoreEvent> parseEventsCsv(const std::string& content, const std::string& name) {
  std::vector<ScoreEvent> events;
  std::istringstream in(content);
  std::string line;
  int lineNumber = 0;
  bool firstLine = true;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // byte order mark
    const std::string text = trimmed(line);
    if (text.empty()) continue;
    std::vector<std::string> fields;
    std::istringstream row(text);
    std::string field;
    while (std::getline(row, field, ',')) fields.push_back(trimmed(field));
    // getline drops an empty last field, so this puts it back. "1,2," is judged as three fields
    // with an empty magnitude, not as two fields. "1,2,3," gives four fields and is refused.
    if (text.back() == ',') fields.emplace_back();
    // A header is recognised only on the first non-blank line, because blank lines never clear
    // firstLine. A header row further down is read as data and fails the time check.
    const bool header = firstLine && fields.size() == 3 && fields[0] == "time" &&
                        fields[1] == "kind" && fields[2] == "magnitude";
    firstLine = false;
    if (header) continue;
    if (fields.size() != 3) {
      throw InputError(atLine(
          name, lineNumber,
          "expected 3 fields (time,kind,magnitude), found " + std::to_string(fields.size())));
    }
    const std::optional<int64_t> time = parseInt64(fields[0]);
    const std::optional<int32_t> kind = parseInt32(fields[1]);
    const std::optional<double> magnitude = parseDouble(fields[2]);
    if (!time)
      throw InputError(
          atLine(name, lineNumber, "time \"" + fields[0] + "\" is not whole milliseconds"));
    if (!kind)
      throw InputError(
          atLine(name, lineNumber, "kind \"" + fields[1] + "\" is not a whole number"));
    if (!magnitude) {
      throw InputError(atLine(name, lineNumber, "magnitude \"" + fields[2] + "\" is not a number"));
    }
    // Only a strictly earlier time is refused, so several events may share one millisecond.
    if (!events.empty() && *time < events.back().time) {
      throw InputError(atLine(name, lineNumber,
                              "time " + fields[0] + " is before the previous event's " +
                                  std::to_string(events.back().time)));
    }
    events.push_back({*time, *kind, *magnitude});
  }
  if (events.empty()) throw InputError(atLine(name, 0, "no events"));
  return events;
}

// The header is always written, even when there are no events.
std::string eventsToCsv(const std::vector<ScoreEvent>& events) {
  std::string text = "time,kind,magnitude\n";
  for (const ScoreEvent& e : events) {
    text += std::to_string(e.time) + "," + std::to_string(e.kind) + "," +
            formatNumber(e.magnitude) + "\n";
  }
  return text;
}

}  // namespace trippost

// Driving events for the score tracker, as CSV: an optional header
// `time,kind,magnitude`, then one event per line: time in milliseconds (not
// going back), the kind code (2 hard brake, 3 change in speed, 5 hard
// cornering; any other code counts toward difficulty only) and the magnitude
// (g for braking and speed changes, m/s² for cornering).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trippost {

struct ScoreEvent {
  int64_t time = 0;  // milliseconds
  int32_t kind = 0;
  double magnitude = 0.0;
};

// Throws InputError naming the file and line; a file without any event is refused.
std::vector<ScoreEvent> parseEventsCsv(const std::string& content, const std::string& name);
std::string eventsToCsv(const std::vector<ScoreEvent>& events);

}  // namespace trippost

// Fuzz target: trippost's reader of driving-event files on any bytes.
//
// Checks: the reader either gives events in time order with finite
// magnitudes or throws an InputError naming the file and a line of the input
// (any other exception, crash or sanitizer report is a finding); accepted
// events, written back, read back bit for bit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "EventsFile.hpp"
#include "FuzzCheck.hpp"
#include "InputError.hpp"
#include "ReaderChecks.hpp"

namespace {

bool sameEvents(const std::vector<trippost::ScoreEvent>& a,
                const std::vector<trippost::ScoreEvent>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const trippost::ScoreEvent& e, const trippost::ScoreEvent& f) {
                      return e.time == f.time && e.kind == f.kind &&
                             fuzzcheck::sameBits(e.magnitude, f.magnitude);
                    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz-events.csv";
  std::vector<trippost::ScoreEvent> events;
  try {
    events = trippost::parseEventsCsv(content, name);
  } catch (const trippost::InputError& error) {
    readercheck::checkInputError(error, name, content);
    return 0;
  }
  FUZZ_CHECK(!events.empty());
  for (size_t i = 0; i < events.size(); ++i) {
    FUZZ_CHECK(std::isfinite(events[i].magnitude));
    FUZZ_CHECK(i == 0 || events[i - 1].time <= events[i].time);
  }
  FUZZ_CHECK(sameEvents(trippost::parseEventsCsv(trippost::eventsToCsv(events), name), events));
  return 0;
}

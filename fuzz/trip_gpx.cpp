// Fuzz target: trippost's GPX trip reader on any bytes, and its ISO 8601 time
// parser on the same bytes.
//
// Checks: the reader either gives a trip of valid points (speeds the file does
// not give are derived, never NaN or infinite) or throws an InputError naming
// the file and a line of the input (any other exception, crash or sanitizer
// report is a finding); an accepted trip, written back as CSV, reads back bit
// for bit, and so does it as GPX while its times show a four-digit year. The
// time parser accepts only YYYY-MM-DDThh:mm:ss, an optional fraction and an
// optional zone (Z or +hh:mm / -hh:mm), blanks around.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.hpp"
#include "InputError.hpp"
#include "ReaderChecks.hpp"
#include "TextValues.hpp"
#include "TripReader.hpp"
#include "TripWriter.hpp"

namespace {

// Whether text[at, at + count) are digits; moves at past them.
bool digits(const std::string& text, size_t& at, size_t count) {
  for (size_t end = at + count; at < end; ++at) {
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

bool literal(const std::string& text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

bool isIsoTimeForm(const std::string& text) {
  size_t at = 0;
  if (!(digits(text, at, 4) && literal(text, at, '-') && digits(text, at, 2) &&
        literal(text, at, '-') && digits(text, at, 2) && literal(text, at, 'T') &&
        digits(text, at, 2) && literal(text, at, ':') && digits(text, at, 2) &&
        literal(text, at, ':') && digits(text, at, 2))) {
    return false;
  }
  if (literal(text, at, '.')) {
    if (!digits(text, at, 1)) return false;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  }
  if (at == text.size() || (literal(text, at, 'Z') && at == text.size())) return true;
  if (text[at] != '+' && text[at] != '-') return false;
  ++at;
  return digits(text, at, 2) && literal(text, at, ':') && digits(text, at, 2) && at == text.size();
}

void checkTimeParser(const std::string& content) {
  int64_t milliseconds = 0;
  if (trippost::parseIsoTime(content, milliseconds)) {
    FUZZ_CHECK(isIsoTimeForm(trippost::trimmed(content)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  checkTimeParser(content);
  const std::string name = "fuzz.gpx";
  std::vector<razazozovu::RoadEventPoint> points;
  try {
    points = trippost::parseTripGpx(content, name);
  } catch (const trippost::InputError& error) {
    readercheck::checkInputError(error, name, content);
    return 0;
  }
  readercheck::checkTrip(points);
  FUZZ_CHECK(readercheck::sameTrip(trippost::parseTripCsv(trippost::tripToCsv(points), "fuzz.csv"),
                                   points));
  if (readercheck::allShowable(points)) {
    FUZZ_CHECK(
        readercheck::sameTrip(trippost::parseTripGpx(trippost::tripToGpx(points), name), points));
  }
  return 0;
}

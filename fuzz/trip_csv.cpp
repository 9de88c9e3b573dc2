// Fuzz target: trippost's CSV trip reader on any bytes.
//
// Checks: the reader either gives a trip of valid points or throws an
// InputError naming the file and a line of the input (any other exception,
// crash or sanitizer report is a finding); an accepted trip, written back as
// CSV, reads back bit for bit, and so does it as GPX while its times show a
// four-digit year.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.hpp"
#include "InputError.hpp"
#include "ReaderChecks.hpp"
#include "TripReader.hpp"
#include "TripWriter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz.csv";
  std::vector<razazozovu::RoadEventPoint> points;
  try {
    points = trippost::parseTripCsv(content, name);
  } catch (const trippost::InputError& error) {
    readercheck::checkInputError(error, name, content);
    return 0;
  }
  readercheck::checkTrip(points);
  FUZZ_CHECK(
      readercheck::sameTrip(trippost::parseTripCsv(trippost::tripToCsv(points), name), points));
  if (readercheck::allShowable(points)) {
    FUZZ_CHECK(readercheck::sameTrip(
        trippost::parseTripGpx(trippost::tripToGpx(points), "fuzz.gpx"), points));
  }
  return 0;
}

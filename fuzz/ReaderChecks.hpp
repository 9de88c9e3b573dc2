// Checks shared by the fuzz targets of trippost's readers: a refused input
// gets a message naming the file and a line of the input, and an accepted
// trip holds only points the library can take.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "FuzzCheck.hpp"
#include "InputError.hpp"
#include "razazozovu/PointType.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace readercheck {

// "name: what" or "name:N: what" with N a line of the content (an error at
// its very end may name the line after the last newline).
inline void checkInputMessage(const std::string& message, const std::string& name,
                              const std::string& content) {
  FUZZ_CHECK(message.compare(0, name.size() + 1, name + ":") == 0);
  size_t at = name.size() + 1;
  if (at < message.size() && message[at] == ' ') {
    FUZZ_CHECK(message.size() > at + 1);
    return;
  }
  size_t line = 0;
  const size_t digitsStart = at;
  while (at < message.size() && std::isdigit(static_cast<unsigned char>(message[at])) &&
         line <= content.size() + 1) {
    line = line * 10 + static_cast<size_t>(message[at] - '0');
    ++at;
  }
  FUZZ_CHECK(at > digitsStart && message[digitsStart] != '0');
  FUZZ_CHECK(message.compare(at, 2, ": ") == 0 && message.size() > at + 2);
  const size_t lines = static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) + 1;
  FUZZ_CHECK(line >= 1 && line <= lines);
}

inline void checkInputError(const trippost::InputError& error, const std::string& name,
                            const std::string& content) {
  checkInputMessage(error.what(), name, content);
}

inline bool isPointType(razazozovu::PointType type) {
  return type == razazozovu::PointType::EVENT || type == razazozovu::PointType::CORNERING ||
         type == razazozovu::PointType::GPS_FIX;
}

// At least one point, each with a latitude and longitude in degrees, a
// finite speed and a known type.
inline void checkTrip(const std::vector<razazozovu::RoadEventPoint>& points) {
  FUZZ_CHECK(!points.empty());
  for (const razazozovu::RoadEventPoint& p : points) {
    FUZZ_CHECK(p.lat >= -90.0 && p.lat <= 90.0);
    FUZZ_CHECK(p.lng >= -180.0 && p.lng <= 180.0);
    FUZZ_CHECK(std::isfinite(p.speed));
    FUZZ_CHECK(isPointType(p.mtype));
  }
}

// The same points, bit for bit.
inline bool sameTrip(const std::vector<razazozovu::RoadEventPoint>& a,
                     const std::vector<razazozovu::RoadEventPoint>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), fuzzcheck::samePoint);
}

// Whether every time can be shown as an ISO 8601 date with a four-digit
// year: 0000-01-01T00:00:00Z to 9999-12-31T23:59:59.999Z.
inline bool allShowable(const std::vector<razazozovu::RoadEventPoint>& points) {
  return std::all_of(points.begin(), points.end(), [](const razazozovu::RoadEventPoint& p) {
    return p.time >= -62167219200000 && p.time <= 253402300799999;
  });
}

}  // namespace readercheck

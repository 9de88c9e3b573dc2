// Reads a recorded trip from a CSV or a GPX 1.1 file.
//
// CSV: a header line `lat,lng,time,speed,type`, then one point per line:
// degrees, degrees, milliseconds, metres per second, and the point type by
// name (EVENT, CORNERING, GPS_FIX) or code (0, 1, 2). Blank lines are skipped.
//
// GPX 1.1: the track points of every track segment, in order. `lat` and `lon`
// are required, and so is `<time>` (ISO 8601, UTC unless an offset is given).
// The point type comes from `<type>` (GPS_FIX when absent); the speed from a
// `speed` element (m/s) inside the point or anywhere in its `<extensions>`,
// whatever its namespace: trippost's own (kTripGpxNamespace), none (as
// trippost wrote it before), or another's such as Garmin's TrackPointExtension.
// Without one it is the great-circle distance from the previous point over the
// time between them (the first point takes the second's).
//
// Every fault throws InputError naming the file and line.
#pragma once

#include <string>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

namespace trippost {

// By extension (.csv, .gpx, any case); otherwise GPX when the content starts
// with '<', CSV else.
std::vector<razazozovu::RoadEventPoint> readTrip(const std::string& path);

// `name` is the file name used in messages.
std::vector<razazozovu::RoadEventPoint> parseTripCsv(const std::string& content,
                                                     const std::string& name);
std::vector<razazozovu::RoadEventPoint> parseTripGpx(const std::string& content,
                                                     const std::string& name);

// Milliseconds since 1970-01-01T00:00:00Z of an ISO 8601 date and time
// ("2024-06-10T06:13:20Z", "2024-06-10T08:13:20.250+02:00"); false if malformed.
bool parseIsoTime(const std::string& text, int64_t& milliseconds);
// "2024-06-10T06:13:20.250Z".
std::string formatIsoTime(int64_t milliseconds);

}  // namespace trippost

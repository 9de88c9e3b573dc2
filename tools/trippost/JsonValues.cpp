/*
 * Converts the library's records to JSON objects whose keys repeat the records' field names, so
 * every subcommand prints a record the same way.
 */
#include "JsonValues.hpp"

#include "TextValues.hpp"

namespace trippost {

nlohmann::json scoreJson(const razazozovu::ScoreRec& s) {
  return {{"accelScore", s.accelScore},
          {"corneringScore", s.corneringScore},
          {"fuelScore", s.fuelScore},
          {"totalScore", s.totalScore},
          {"startTime", s.startTime},
          {"startLat", s.startLat},
          {"startLongit", s.startLongit},
          {"endTime", s.endTime},
          {"endLat", s.endLat},
          {"endLongit", s.endLongit},
          {"confirmTripEndedTimestamp", s.confirmTripEndedTimestamp}};
}

nlohmann::json latLngJson(const razazozovu::LatLng& p) {
  return {{"lat", p.lat}, {"lng", p.lng}, {"speed", p.speed}};
}

// The type is written as its name from TextValues, not as a number.
nlohmann::json transportationJson(const razazozovu::TransportationResult& r) {
  return {{"type", transportationTypeName(r.type)}, {"confidence", r.confidence}};
}

}  // namespace trippost

/*
 * Builds the map's GeoJSON text. Small helpers make positions, geometries and features, and
 * mapGeoJson appends features to one FeatureCollection in a fixed order: trip line, requests,
 * final route legs, then important, suspected, removed and glitch points. Point layers take their
 * coordinates from the trip by index.
 */
#include "GeoJsonWriter.hpp"

#include <nlohmann/json.hpp>

#include "TextValues.hpp"

namespace trippost {

namespace {

using nlohmann::json;

// GeoJSON puts longitude first, so lat 52.5 and lng 13.4 become [13.4, 52.5].
json position(double lat, double lng) { return json::array({lng, lat}); }

// "layer" is set last, so it replaces any "layer" key already in the properties passed in.
json feature(const char* layer, json geometry, json properties = json::object()) {
  properties["layer"] = layer;
  return {{"type", "Feature"},
          {"geometry", std::move(geometry)},
          {"properties", std::move(properties)}};
}

json pointGeometry(double lat, double lng) {
  return {{"type", "Point"}, {"coordinates", position(lat, lng)}};
}

json lineGeometry(json coordinates) {
  return {{"type", "LineString"}, {"coordinates", std::move(coordinates)}};
}

}  // namespace

std::string mapGeoJson(const MapLayers& layers) {
  json features = json::array();
  // Returns null for a negative or past-the-end index, so that point is left out. The cast happens
  // after the sign check, so the size comparison is unsigned and exact.
  const auto tripPoint = [&](int64_t index) -> const razazozovu::RoadEventPoint* {
    if (index < 0 || static_cast<uint64_t>(index) >= layers.trip.size()) return nullptr;
    return &layers.trip[static_cast<size_t>(index)];
  };

  json tripLine = json::array();
  for (const razazozovu::RoadEventPoint& p : layers.trip)
    tripLine.push_back(position(p.lat, p.lng));
  // An empty trip adds no trip feature, but a one-point trip still becomes a LineString.
  if (!tripLine.empty())
    features.push_back(feature("trip", lineGeometry(tripLine), {{"points", layers.trip.size()}}));

  // Every request becomes a line whatever its length, numbered by its place in the list.
  for (size_t r = 0; r < layers.requests.size(); ++r) {
    json line = json::array();
    for (const razazozovu::LatLng& p : layers.requests[r]) line.push_back(position(p.lat, p.lng));
    features.push_back(feature("request", lineGeometry(line),
                               {{"request", r}, {"points", layers.requests[r].size()}}));
  }
  for (const std::vector<sim::GeoPosition>& leg : layers.finalRoute) {
    json line = json::array();
    for (const sim::GeoPosition& p : leg) line.push_back(position(p.lat, p.lng));
    // Legs with fewer than two positions are skipped.
    if (line.size() >= 2) features.push_back(feature("final route", lineGeometry(line)));
  }
  for (int64_t index : layers.importantIndices) {
    if (const auto* p = tripPoint(index)) {
      features.push_back(
          feature("important", pointGeometry(p->lat, p->lng),
                  {{"index", index}, {"type", pointTypeName(p->mtype)}, {"speed", p->speed}}));
    }
  }
  for (const sim::SuspectedPlace& place : layers.suspectedPlaces) {
    if (const auto* p = tripPoint(place.middleIndex)) {
      features.push_back(feature("suspected", pointGeometry(p->lat, p->lng),
                                 {{"index", place.middleIndex},
                                  {"previousIndex", place.previousIndex},
                                  {"nextIndex", place.nextIndex},
                                  {"bypassDistance", place.bypassDistance}}));
    }
  }
  for (int64_t index : layers.removedIndices) {
    if (const auto* p = tripPoint(index)) {
      features.push_back(feature("removed", pointGeometry(p->lat, p->lng), {{"index", index}}));
    }
  }
  // Glitch indices are size_t, so they are converted for the shared lookup.
  for (size_t index : layers.glitchIndices) {
    if (const auto* p = tripPoint(static_cast<int64_t>(index))) {
      features.push_back(feature("glitch", pointGeometry(p->lat, p->lng), {{"index", index}}));
    }
  }
  const json collection = {{"type", "FeatureCollection"}, {"features", std::move(features)}};
  // Indented one space per level, with a trailing newline.
  return collection.dump(1) + "\n";
}

}  // namespace trippost

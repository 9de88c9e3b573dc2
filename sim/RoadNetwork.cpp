/*
 * Loads a GeoJSON road extract into a RoadNetwork and answers nearest-road queries over it. parse
 * keeps LineString features whose highway tag names a car road and reads their tags. It converts
 * their longitude/latitude points into a LocalFrame centred on the extract's extent, rejects
 * extracts wider than the span limit, then indexes every piece in a grid of 100 m cells. Queries
 * gather candidate pieces from the cells around a point and measure exact distances. Construction,
 * checkSpan and indexPieces must run in that order before any query.
 */
#include "RoadNetwork.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

using nlohmann::json;

// With the 100 km span cap, the grid has at most 1001 by 1001 cells.
constexpr double kCellMetres = 100.0;
// A city's extract; the grid of cells grows with the square of the span.
constexpr double kMaxSpanMetres = 100000.0;
constexpr double kIndexStepMetres = 1000.0;

struct ClassName {
  const char* highway;
  RoadClass roadClass;
  bool link;
};

// Highway tag values of the roads kept; any other value drops the feature. `road` and
// `living_street` fold into UNCLASSIFIED and RESIDENTIAL.
constexpr ClassName kClasses[] = {
    {"motorway", RoadClass::MOTORWAY, false},
    {"motorway_link", RoadClass::MOTORWAY, true},
    {"trunk", RoadClass::TRUNK, false},
    {"trunk_link", RoadClass::TRUNK, true},
    {"primary", RoadClass::PRIMARY, false},
    {"primary_link", RoadClass::PRIMARY, true},
    {"secondary", RoadClass::SECONDARY, false},
    {"secondary_link", RoadClass::SECONDARY, true},
    {"tertiary", RoadClass::TERTIARY, false},
    {"tertiary_link", RoadClass::TERTIARY, true},
    {"unclassified", RoadClass::UNCLASSIFIED, false},
    {"road", RoadClass::UNCLASSIFIED, false},
    {"residential", RoadClass::RESIDENTIAL, false},
    {"living_street", RoadClass::RESIDENTIAL, false},
    {"service", RoadClass::SERVICE, false},
};

// The string member `key` of an object; empty when missing or not a string.
std::string stringOf(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The line of the byte at `offset` (1 for the first line).
size_t lineAt(const std::string& text, size_t offset) {
  const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
  return 1 + static_cast<size_t>(std::count(text.begin(), end, '\n'));
}

json parseJson(const std::string& text, const std::string& name) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    // The offset is one past the byte where parsing stopped.
    const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    throw std::runtime_error(name + ":" + std::to_string(lineAt(text, offset)) +
                             ": not valid JSON");
  } catch (const json::exception&) {
    // A number beyond a double's range: the parser tells no position.
    throw std::runtime_error(name + ": not valid JSON (a number out of range)");
  }
}

// An osmtogeojson id, "way/123" or 123; 0 when there is none.
int64_t osmIdOf(const json& feature, const json& tags) {
  const auto it = feature.find("id");
  if (it != feature.end() && it->is_number_integer()) return it->get<int64_t>();
  const std::string id =
      it != feature.end() && it->is_string() ? it->get<std::string>() : stringOf(tags, "@id");
  // Takes the digits after the first '/', so "way/123" gives 123. A string with no '/' is parsed
  // whole because npos + 1 wraps to 0, and no id at all gives 0.
  return std::strtoll(id.substr(id.find('/') + 1).c_str(), nullptr, 10);
}

// "118.8 km".
std::string kilometres(double metres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f km", metres / 1000.0);
  return text;
}

bool isGeoPosition(Vec2 lngLat) {
  return lngLat.x >= -180.0 && lngLat.x <= 180.0 && lngLat.y >= -90.0 && lngLat.y <= 90.0;
}

// The extract's extent in degrees.
struct Bounds {
  // Starts inverted so the first added point sets every bound.
  double minLat = 90.0, maxLat = -90.0, minLng = 180.0, maxLng = -180.0;
  void add(Vec2 lngLat) {
    minLng = std::min(minLng, lngLat.x);
    maxLng = std::max(maxLng, lngLat.x);
    minLat = std::min(minLat, lngLat.y);
    maxLat = std::max(maxLat, lngLat.y);
  }
  double middleLat() const { return (minLat + maxLat) / 2.0; }
  double middleLng() const { return (minLng + maxLng) / 2.0; }
};

bool restricts(const std::string& access) { return access == "no" || access == "private"; }

// "50" (km/h) or "30 mph", in m/s; 0 for anything else.
double speedOf(const std::string& maxspeed) {
  char* end = nullptr;
  const double value = std::strtod(maxspeed.c_str(), &end);
  // Rejects text without a leading number and values outside (0, 300): "50" gives 13.9 m/s, "30
  // mph" 13.4 m/s and "none" 0.
  if (end == maxspeed.c_str() || !(value > 0.0 && value < 300.0)) return 0.0;
  const bool mph = std::string(end).find("mph") != std::string::npos;
  return value * (mph ? 1609.344 : 1000.0) / 3600.0;
}

// The road of one feature, in degrees (x longitude, y latitude) until the
// frame is known; false when it is not a road a car may use.
bool readRoad(const json& feature, Road& road) {
  const json& geometry = feature.value("geometry", json::object());
  const json& tags = feature.value("properties", json::object());
  // Missing geometry or properties fall back to empty objects and are rejected; only LineString
  // geometry is read.
  if (!geometry.is_object() || !tags.is_object() || stringOf(geometry, "type") != "LineString")
    return false;
  const std::string highway = stringOf(tags, "highway");
  const auto known = std::find_if(std::begin(kClasses), std::end(kClasses),
                                  [&](const ClassName& c) { return highway == c.highway; });
  // A feature tagged area=yes is dropped even with a known highway tag.
  if (known == std::end(kClasses) || stringOf(tags, "area") == "yes") return false;
  road.roadClass = known->roadClass;
  road.link = known->link;
  // Motorways are one-way unless tagged oneway=no and roundabouts are always one-way; other roads
  // are one-way only with oneway=yes.
  road.oneWay = stringOf(tags, "oneway") == "yes" || stringOf(tags, "junction") == "roundabout" ||
                (known->roadClass == RoadClass::MOTORWAY && stringOf(tags, "oneway") != "no");
  // Any value but an empty one or "no" marks a bridge or tunnel.
  road.bridge = !stringOf(tags, "bridge").empty() && stringOf(tags, "bridge") != "no";
  road.tunnel = !stringOf(tags, "tunnel").empty() && stringOf(tags, "tunnel") != "no";
  // A road loses public access if any of four access tags says no or private.
  road.publicAccess =
      !restricts(stringOf(tags, "access")) && !restricts(stringOf(tags, "vehicle")) &&
      !restricts(stringOf(tags, "motor_vehicle")) && !restricts(stringOf(tags, "motorcar"));
  road.maxSpeed = speedOf(stringOf(tags, "maxspeed"));
  road.name = stringOf(tags, "name");
  road.osmId = osmIdOf(feature, tags);
  const json& coordinates = geometry.value("coordinates", json::array());
  for (const json& c : coordinates) {
    // Coordinates that are not arrays of at least two numbers are skipped, extra elements are
    // ignored, and the road is kept only if two points remain.
    if (c.is_array() && c.size() >= 2 && c[0].is_number() && c[1].is_number()) {
      road.points.push_back({c[0].get<double>(), c[1].get<double>()});
    }
  }
  return road.points.size() >= 2;
}

double distanceToPiece(Vec2 point, Vec2 a, Vec2 b, Vec2& nearest) {
  nearest = nearestOnSegment(point, a, b);
  return distance(point, nearest);
}

}  // namespace

RoadNetwork RoadNetwork::read(const std::string& geojsonPath) {
  std::ifstream in(geojsonPath, std::ios::binary);
  if (!in) throw std::runtime_error(geojsonPath + ": cannot open the road extract");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), geojsonPath);
}

RoadNetwork RoadNetwork::parse(const std::string& geojson, const std::string& name) {
  const json extract = parseJson(geojson, name);
  if (!extract.is_object() || stringOf(extract, "type") != "FeatureCollection" ||
      !extract.contains("features") || !extract["features"].is_array()) {
    throw std::runtime_error(name + ": not a GeoJSON FeatureCollection");
  }
  std::vector<Road> roads;
  Bounds bounds;
  size_t featureNumber = 0;
  for (const json& feature : extract["features"]) {
    // Counts every feature, road or not, so an error names the feature's 1-based position in the
    // file's array.
    ++featureNumber;
    Road road;
    if (!feature.is_object() || !readRoad(feature, road)) continue;
    for (const Vec2& p : road.points) {
      // One coordinate beyond degree range fails the whole load rather than being skipped.
      if (!isGeoPosition(p)) {
        throw std::runtime_error(name + ": feature " + std::to_string(featureNumber) +
                                 ": a coordinate outside longitude -180..180, latitude -90..90");
      }
      bounds.add(p);
    }
    roads.push_back(std::move(road));
  }
  if (roads.empty()) throw std::runtime_error(name + ": no road a car may use");
  // The frame is centred on the middle of the extent, not on the mean point.
  const LocalFrame frame(bounds.middleLat(), bounds.middleLng());
  for (Road& road : roads) {
    // Points are held as (lng, lat) while reading; toLocal takes latitude first, hence the swap.
    for (Vec2& p : road.points) p = frame.toLocal({p.y, p.x});
  }
  RoadNetwork network(frame, std::move(roads));
  network.checkSpan(name);
  network.indexPieces();
  return network;
}

RoadNetwork::RoadNetwork(LocalFrame frame, std::vector<Road> roads)
    : frame_(frame), roads_(std::move(roads)) {
  // Bounds start at plus and minus infinity so the first point sets them; low_ is the grid's
  // origin for cellColumn and cellRow.
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  low_ = {kInfinity, kInfinity};
  high_ = {-kInfinity, -kInfinity};
  for (const Road& road : roads_) {
    for (const Vec2& p : road.points) {
      low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
      high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
    }
  }
}

void RoadNetwork::checkSpan(const std::string& name) const {
  const double span = std::max(high_.x - low_.x, high_.y - low_.y);
  // Written as a negated <= so that a NaN span also fails.
  if (!(span <= kMaxSpanMetres)) {
    throw std::runtime_error(name + ": the roads span " + kilometres(span) +
                             "; an extract may span at most " + kilometres(kMaxSpanMetres));
  }
}

void RoadNetwork::indexPieces() {
  // Cells run from low_ up to the cell holding high_, so every road point falls in the grid.
  columns_ = cellColumn(high_.x) + 1;
  rows_ = cellRow(high_.y) + 1;
  cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  for (int r = 0; r < static_cast<int>(roads_.size()); ++r) {
    const std::vector<Vec2>& points = roads_[static_cast<size_t>(r)].points;
    for (size_t k = 0; k + 1 < points.size(); ++k) indexPiece({r, k}, points[k], points[k + 1]);
  }
}

// A piece goes into every cell of its bounding box; a long one is walked in
// steps of at most kIndexStepMetres, each step's box apart, so a diagonal
// piece costs cells in proportion to its length, not to its length squared.
void RoadNetwork::indexPiece(Piece piece, Vec2 a, Vec2 b) {
  // A 2500 m piece takes 3 steps of about 833 m; a zero-length piece takes one step with both ends
  // equal.
  const int steps = numeric::truncateToInt32(std::ceil(distance(a, b) / kIndexStepMetres));
  Vec2 from = a;
  for (int step = 1; step <= std::max(steps, 1); ++step) {
    const Vec2 to = step >= steps ? b : a + (b - a) * (static_cast<double>(step) / steps);
    for (int c = cellColumn(std::min(from.x, to.x)); c <= cellColumn(std::max(from.x, to.x)); ++c) {
      for (int w = cellRow(std::min(from.y, to.y)); w <= cellRow(std::max(from.y, to.y)); ++w) {
        std::vector<Piece>& cell = cells_[cellIndex(c, w)];
        // Consecutive steps often share a cell, and one piece's steps are indexed back to back, so
        // checking the cell's last entry avoids adding it twice.
        if (cell.empty() || cell.back().road != piece.road || cell.back().piece != piece.piece)
          cell.push_back(piece);
      }
    }
    from = to;
  }
}

int RoadNetwork::cellColumn(double x) const {
  // Truncation equals floor here because every indexed point lies at or above low_.
  return numeric::truncateToInt32((x - low_.x) / kCellMetres);
}

int RoadNetwork::cellRow(double y) const {
  return numeric::truncateToInt32((y - low_.y) / kCellMetres);
}

size_t RoadNetwork::cellIndex(int column, int row) const {
  return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

std::vector<RoadNetwork::Piece> RoadNetwork::piecesNear(Vec2 point, double radius) const {
  std::vector<Piece> pieces;
  if (!(radius >= 0.0) || !std::isfinite(point.x) || !std::isfinite(point.y)) return pieces;
  // Query points may lie outside the grid, so offsets use floor and are clamped to the edge cells.
  const auto clampedCell = [](double offset, int count) {
    return std::clamp(numeric::truncateToInt32(std::floor(offset / kCellMetres)), 0, count - 1);
  };
  const int c0 = clampedCell(point.x - radius - low_.x, columns_);
  const int c1 = clampedCell(point.x + radius - low_.x, columns_);
  const int r0 = clampedCell(point.y - radius - low_.y, rows_);
  const int r1 = clampedCell(point.y + radius - low_.y, rows_);
  for (int c = c0; c <= c1; ++c) {
    for (int r = r0; r <= r1; ++r) {
      const std::vector<Piece>& cell = cells_[cellIndex(c, r)];
      // A piece spanning several cells is returned once per cell, so callers must tolerate
      // repeats.
      pieces.insert(pieces.end(), cell.begin(), cell.end());
    }
  }
  return pieces;
}

RoadPosition RoadNetwork::nearest(Vec2 point, double radius,
                                  const std::function<bool(const Road&)>& accept) const {
  // Starts at the radius with no road, so the first piece within the radius is taken and later
  // ones must be strictly closer.
  RoadPosition best;
  best.distance = radius;
  for (const Piece& piece : piecesNear(point, radius)) {
    const Road& road = roads_[static_cast<size_t>(piece.road)];
    // An empty accept function takes every road.
    if (accept && !accept(road)) continue;
    Vec2 at;
    const double d =
        distanceToPiece(point, road.points[piece.piece], road.points[piece.piece + 1], at);
    if (d <= best.distance && (best.road < 0 || d < best.distance))
      best = {piece.road, piece.piece, at, d};
  }
  return best;
}

std::vector<RoadPosition> RoadNetwork::nearbyRoads(Vec2 point, double radius) const {
  // Keyed by road, so each road appears once at its nearest piece, and repeats from several cells
  // do no harm.
  std::map<int, RoadPosition> nearestOfRoad;
  for (const Piece& piece : piecesNear(point, radius)) {
    const Road& road = roads_[static_cast<size_t>(piece.road)];
    Vec2 at;
    const double d =
        distanceToPiece(point, road.points[piece.piece], road.points[piece.piece + 1], at);
    if (d > radius) continue;
    const auto found = nearestOfRoad.find(piece.road);
    if (found == nearestOfRoad.end() || d < found->second.distance) {
      nearestOfRoad[piece.road] = {piece.road, piece.piece, at, d};
    }
  }
  std::vector<RoadPosition> result;
  result.reserve(nearestOfRoad.size());
  for (const auto& entry : nearestOfRoad) result.push_back(entry.second);
  // Nearest road first; roadsOfPieces takes the first matching entry.
  std::sort(result.begin(), result.end(),
            [](const RoadPosition& a, const RoadPosition& b) { return a.distance < b.distance; });
  return result;
}

RoadPosition RoadNetwork::placeOnRoad(int road, Vec2 point) const {
  RoadPosition best;
  // An out-of-range road id returns a default position.
  if (road < 0 || road >= static_cast<int>(roads_.size())) return best;
  const std::vector<Vec2>& points = roads_[static_cast<size_t>(road)].points;
  best.distance = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    Vec2 at;
    const double d = distanceToPiece(point, points[k], points[k + 1], at);
    // Scans all the road's pieces regardless of distance; on a tie the earlier piece is kept.
    if (d < best.distance) best = {road, k, at, d};
  }
  return best;
}

}  // namespace sim

#include "RoadNetwork.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

using nlohmann::json;

constexpr double kCellMetres = 100.0;

struct ClassName {
  const char* highway;
  RoadClass roadClass;
  bool link;
};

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

std::string tag(const json& tags, const char* key) {
  const auto it = tags.find(key);
  return it != tags.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool restricts(const std::string& access) { return access == "no" || access == "private"; }

// "50" (km/h) or "30 mph", in m/s; 0 for anything else.
double speedOf(const std::string& maxspeed) {
  char* end = nullptr;
  const double value = std::strtod(maxspeed.c_str(), &end);
  if (end == maxspeed.c_str() || !(value > 0.0 && value < 300.0)) return 0.0;
  const bool mph = std::string(end).find("mph") != std::string::npos;
  return value * (mph ? 1609.344 : 1000.0) / 3600.0;
}

// The road of one feature, in degrees (x longitude, y latitude) until the
// frame is known; false when it is not a road a car may use.
bool readRoad(const json& feature, Road& road) {
  const json& geometry = feature.value("geometry", json::object());
  const json& tags = feature.value("properties", json::object());
  if (!geometry.is_object() || !tags.is_object() || geometry.value("type", "") != "LineString")
    return false;
  const std::string highway = tag(tags, "highway");
  const auto known = std::find_if(std::begin(kClasses), std::end(kClasses),
                                  [&](const ClassName& c) { return highway == c.highway; });
  if (known == std::end(kClasses) || tag(tags, "area") == "yes") return false;
  road.roadClass = known->roadClass;
  road.link = known->link;
  road.oneWay = tag(tags, "oneway") == "yes" || tag(tags, "junction") == "roundabout" ||
                (known->roadClass == RoadClass::MOTORWAY && tag(tags, "oneway") != "no");
  road.bridge = !tag(tags, "bridge").empty() && tag(tags, "bridge") != "no";
  road.tunnel = !tag(tags, "tunnel").empty() && tag(tags, "tunnel") != "no";
  road.publicAccess = !restricts(tag(tags, "access")) && !restricts(tag(tags, "vehicle")) &&
                      !restricts(tag(tags, "motor_vehicle")) && !restricts(tag(tags, "motorcar"));
  road.maxSpeed = speedOf(tag(tags, "maxspeed"));
  road.name = tag(tags, "name");
  const std::string id = feature.value("id", tag(tags, "@id"));
  road.osmId = std::strtoll(id.substr(id.find('/') + 1).c_str(), nullptr, 10);
  const json& coordinates = geometry.value("coordinates", json::array());
  for (const json& c : coordinates) {
    if (c.is_array() && c.size() >= 2 && c[0].is_number() && c[1].is_number()) {
      road.points.push_back({c[0].get<double>(), c[1].get<double>()});
    }
  }
  return road.points.size() >= 2;
}

double distanceToPiece(Vec2 point, Vec2 a, Vec2 b, Vec2& nearest) {
  const Vec2 ab = b - a;
  const double squared = dot(ab, ab);
  const double t = squared > 0.0 ? std::clamp(dot(point - a, ab) / squared, 0.0, 1.0) : 0.0;
  nearest = a + ab * t;
  return distance(point, nearest);
}

}  // namespace

RoadNetwork RoadNetwork::read(const std::string& geojsonPath) {
  std::ifstream in(geojsonPath);
  if (!in) throw std::runtime_error(geojsonPath + ": cannot open the road extract");
  const json extract = json::parse(in, nullptr, false);
  if (extract.is_discarded() || !extract.is_object() ||
      extract.value("type", "") != "FeatureCollection" || !extract.contains("features") ||
      !extract["features"].is_array()) {
    throw std::runtime_error(geojsonPath + ": not a GeoJSON FeatureCollection");
  }
  std::vector<Road> roads;
  double minLat = 90.0, maxLat = -90.0, minLng = 180.0, maxLng = -180.0;
  for (const json& feature : extract["features"]) {
    Road road;
    if (!feature.is_object() || !readRoad(feature, road)) continue;
    for (const Vec2& p : road.points) {
      minLng = std::min(minLng, p.x);
      maxLng = std::max(maxLng, p.x);
      minLat = std::min(minLat, p.y);
      maxLat = std::max(maxLat, p.y);
    }
    roads.push_back(std::move(road));
  }
  if (roads.empty()) throw std::runtime_error(geojsonPath + ": no road a car may use");
  const LocalFrame frame((minLat + maxLat) / 2.0, (minLng + maxLng) / 2.0);
  for (Road& road : roads) {
    for (Vec2& p : road.points) p = frame.toLocal({p.y, p.x});
  }
  return RoadNetwork(frame, std::move(roads));
}

RoadNetwork::RoadNetwork(LocalFrame frame, std::vector<Road> roads)
    : frame_(frame), roads_(std::move(roads)) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  low_ = {kInfinity, kInfinity};
  high_ = {-kInfinity, -kInfinity};
  for (const Road& road : roads_) {
    for (const Vec2& p : road.points) {
      low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
      high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
    }
  }
  columns_ = numeric::truncateToInt32((high_.x - low_.x) / kCellMetres) + 1;
  rows_ = numeric::truncateToInt32((high_.y - low_.y) / kCellMetres) + 1;
  cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  for (int r = 0; r < static_cast<int>(roads_.size()); ++r) {
    const std::vector<Vec2>& points = roads_[static_cast<size_t>(r)].points;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
      const auto column = [&](double x) {
        return numeric::truncateToInt32((x - low_.x) / kCellMetres);
      };
      const auto row = [&](double y) {
        return numeric::truncateToInt32((y - low_.y) / kCellMetres);
      };
      const Vec2 a = points[k];
      const Vec2 b = points[k + 1];
      for (int c = column(std::min(a.x, b.x)); c <= column(std::max(a.x, b.x)); ++c) {
        for (int w = row(std::min(a.y, b.y)); w <= row(std::max(a.y, b.y)); ++w) {
          cells_[cellIndex(c, w)].push_back({r, k});
        }
      }
    }
  }
}

size_t RoadNetwork::cellIndex(int column, int row) const {
  return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

std::vector<RoadNetwork::Piece> RoadNetwork::piecesNear(Vec2 point, double radius) const {
  std::vector<Piece> pieces;
  if (!(radius >= 0.0) || !std::isfinite(point.x) || !std::isfinite(point.y)) return pieces;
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
      pieces.insert(pieces.end(), cell.begin(), cell.end());
    }
  }
  return pieces;
}

RoadPosition RoadNetwork::nearest(Vec2 point, double radius,
                                  const std::function<bool(const Road&)>& accept) const {
  RoadPosition best;
  best.distance = radius;
  for (const Piece& piece : piecesNear(point, radius)) {
    const Road& road = roads_[static_cast<size_t>(piece.road)];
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
  for (const auto& entry : nearestOfRoad) result.push_back(entry.second);
  std::sort(result.begin(), result.end(),
            [](const RoadPosition& a, const RoadPosition& b) { return a.distance < b.distance; });
  return result;
}

RoadPosition RoadNetwork::placeOnRoad(int road, Vec2 point) const {
  RoadPosition best;
  if (road < 0 || road >= static_cast<int>(roads_.size())) return best;
  const std::vector<Vec2>& points = roads_[static_cast<size_t>(road)].points;
  best.distance = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    Vec2 at;
    const double d = distanceToPiece(point, points[k], points[k + 1], at);
    if (d < best.distance) best = {road, k, at, d};
  }
  return best;
}

}  // namespace sim

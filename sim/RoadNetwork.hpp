// The roads of a real city, read from an OpenStreetMap extract in GeoJSON
// (LineString features with their OpenStreetMap tags as properties): the
// roads a car may use, with their class, direction and structure, for
// drawing the streets and for placing drives and GPS faults on them.
//
// Positions are metres in a LocalFrame centred on the extract. The network
// answers which road is nearest to a point, and the nearest place on each
// road around a point. Routing is the router's business (RoutinoRouter).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LocalFrame.hpp"

namespace sim {

// OpenStreetMap's highway classes a car may use, most important first
// (living_street counts as residential, road as unclassified).
enum class RoadClass {
  MOTORWAY,
  TRUNK,
  PRIMARY,
  SECONDARY,
  TERTIARY,
  UNCLASSIFIED,
  RESIDENTIAL,
  SERVICE
};

struct Road {
  int64_t osmId = 0;
  RoadClass roadClass = RoadClass::RESIDENTIAL;
  bool link = false;    // a ramp or slip road (motorway_link, ...)
  bool oneWay = false;  // drivable only from the first point to the last
  bool bridge = false;
  bool tunnel = false;
  bool publicAccess = true;  // no access, vehicle or motor_vehicle restriction
  double maxSpeed = 0.0;     // m/s from the maxspeed tag; 0 when not given
  std::string name;
  std::vector<Vec2> points;  // at least two
};

// A place on a road of the network, found as the nearest to some point.
struct RoadPosition {
  int road = -1;     // -1: none
  size_t piece = 0;  // between points[piece] and points[piece + 1]
  Vec2 position;
  double distance = 0.0;  // metres from the point asked about
};

class RoadNetwork {
 public:
  // Throws std::runtime_error naming the file ("path: what", or
  // "path:line: what" for a JSON syntax error) when it cannot be read, is not
  // a GeoJSON FeatureCollection, holds no road a car may use, a coordinate
  // outside longitude -180..180 or latitude -90..90, or roads spanning more
  // than 100 km.
  static RoadNetwork read(const std::string& geojsonPath);
  // The same from the file's content; `name` stands for the file in messages.
  static RoadNetwork parse(const std::string& geojson, const std::string& name);

  const LocalFrame& frame() const { return frame_; }
  const std::vector<Road>& roads() const { return roads_; }
  Vec2 low() const { return low_; }    // south-west corner of the roads' bounds
  Vec2 high() const { return high_; }  // north-east corner

  // The nearest place within `radius` metres on a road `accept` takes (every
  // road when empty); road -1 when there is none.
  RoadPosition nearest(Vec2 point, double radius,
                       const std::function<bool(const Road&)>& accept = {}) const;
  // The nearest place on each road within `radius` metres, nearest first.
  std::vector<RoadPosition> nearbyRoads(Vec2 point, double radius) const;
  // The nearest place on one road.
  RoadPosition placeOnRoad(int road, Vec2 point) const;

 private:
  struct Piece {
    int road;
    size_t piece;
  };
  RoadNetwork(LocalFrame frame, std::vector<Road> roads);
  void checkSpan(const std::string& name) const;
  void indexPieces();
  void indexPiece(Piece piece, Vec2 a, Vec2 b);
  int cellColumn(double x) const;
  int cellRow(double y) const;
  // Pieces of roads in the cells a square around `point` touches.
  std::vector<Piece> piecesNear(Vec2 point, double radius) const;
  size_t cellIndex(int column, int row) const;

  LocalFrame frame_;
  std::vector<Road> roads_;
  Vec2 low_;
  Vec2 high_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<Piece>> cells_;
};

}  // namespace sim

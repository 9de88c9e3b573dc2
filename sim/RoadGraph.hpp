// A road network: intersections joined by straight two-way road segments.
//
// Positions are metres in a city's LocalFrame. The graph answers the two
// questions a directions service asks of its map: which road is nearest to a
// point, and which way along the roads is shortest between two road places.
// The graph does not change after construction. The city that fills it lives
// in CityGrid; the requests-and-legs view of it in DirectionsService.
#pragma once

#include <utility>
#include <vector>

#include "LocalFrame.hpp"

namespace sim {

struct RoadSegment {
  int from = 0;
  int to = 0;
  double length = 0.0;  // metres
};

// A place on a road: a segment and the distance along it from its `from` node.
struct RoadPlace {
  int segment = -1;
  double offset = 0.0;  // metres from the segment's `from` node
  Vec2 position;
};

// The shortest way along the roads between two places.
struct RoadRoute {
  double length = 0.0;     // metres
  std::vector<Vec2> path;  // from the first place to the second, corners included
};

class RoadGraph {
 public:
  RoadGraph() = default;
  // Throws std::invalid_argument for a segment naming a missing node or
  // joining a node to itself.
  RoadGraph(std::vector<Vec2> nodes, const std::vector<std::pair<int, int>>& segments);

  const std::vector<Vec2>& nodes() const { return nodes_; }
  const std::vector<RoadSegment>& segments() const { return segments_; }
  // Segment ids that end at a node.
  const std::vector<int>& segmentsAt(int node) const { return incident_.at(node); }
  int otherEnd(int segment, int node) const;

  // The nearest place to a point on any segment; segment -1 when the graph
  // has no segment.
  RoadPlace nearestPlace(Vec2 point) const;
  // The place on one segment nearest to a point.
  RoadPlace placeOnSegment(int segment, Vec2 point) const;

  // Shortest route between two places. Length is infinite and the path empty
  // when no road joins them.
  RoadRoute route(const RoadPlace& from, const RoadPlace& to) const;

  // Nodes of the shortest path between two nodes under the given segment
  // weights (one per segment, positive), never using `bannedSegment` as its
  // first segment (-1: none). Empty when no path exists.
  std::vector<int> nodePath(int fromNode, int toNode, const std::vector<double>& weights,
                            int bannedSegment) const;

 private:
  struct Seed {
    int node;
    double distance;
  };
  // Multi-source shortest distances; previousSegment[n] is -1 at the seeds and
  // at unreached nodes.
  void shortestDistances(const std::vector<Seed>& seeds, const std::vector<double>& weights,
                         int bannedFirstSegment, std::vector<double>& distances,
                         std::vector<int>& previousSegment) const;

  std::vector<Vec2> nodes_;
  std::vector<RoadSegment> segments_;
  std::vector<std::vector<int>> incident_;
};

}  // namespace sim

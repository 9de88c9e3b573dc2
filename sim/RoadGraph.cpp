/*
 * Implements the graph as an adjacency list of undirected segments and answers nearest-place and
 * shortest-route queries. shortestDistances is one Dijkstra search shared by route and nodePath.
 * route seeds it with both ends of the start segment at their offsets; nodePath seeds it with a
 * single node under caller weights. Both rebuild the path by walking previousSegment back from the
 * end node.
 */
#include "RoadGraph.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>

namespace sim {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Skips a point within 1e-9 m of the path's last, so a node equal to a place's position appears
// once.
void appendDistinct(std::vector<Vec2>& path, Vec2 point) {
  if (path.empty() || distance(path.back(), point) > 1e-9) path.push_back(point);
}

}  // namespace

// Each segment's id is its index in the input, and it is listed at both of its nodes, so every
// segment can be travelled either way.
RoadGraph::RoadGraph(std::vector<Vec2> nodes, const std::vector<std::pair<int, int>>& segments)
    : nodes_(std::move(nodes)), incident_(nodes_.size()) {
  const int nodeCount = static_cast<int>(nodes_.size());
  for (const auto& [from, to] : segments) {
    if (from < 0 || to < 0 || from >= nodeCount || to >= nodeCount || from == to) {
      throw std::invalid_argument("road segment must join two different existing nodes");
    }
    const int id = static_cast<int>(segments_.size());
    segments_.push_back({from, to, distance(nodes_[from], nodes_[to])});
    incident_[from].push_back(id);
    incident_[to].push_back(id);
  }
}

int RoadGraph::otherEnd(int segment, int node) const {
  const RoadSegment& s = segments_.at(segment);
  // Returns `from` for any node that is not `from`, so the caller must pass one of the segment's
  // ends.
  return s.from == node ? s.to : s.from;
}

RoadPlace RoadGraph::placeOnSegment(int segment, Vec2 point) const {
  const RoadSegment& s = segments_.at(segment);
  const Vec2 a = nodes_[s.from];
  const Vec2 direction = nodes_[s.to] - a;
  double offset = 0.0;
  // Projects onto the segment and clamps. For a segment from (0,0) to (10,0), point (4,3) gives
  // offset 4 at (4,0), and (-2,1) gives offset 0 at (0,0).
  if (s.length > 0.0) offset = std::clamp(dot(point - a, direction) / s.length, 0.0, s.length);
  const Vec2 position = s.length > 0.0 ? a + direction * (offset / s.length) : a;
  return {segment, offset, position};
}

RoadPlace RoadGraph::nearestPlace(Vec2 point) const {
  RoadPlace best;
  double bestDistance = kInfinity;
  // Scans every segment; on equal distances the lower id wins, and an empty graph leaves segment
  // -1.
  for (int id = 0; id < static_cast<int>(segments_.size()); ++id) {
    const RoadPlace place = placeOnSegment(id, point);
    const double d = distance(place.position, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = place;
    }
  }
  return best;
}

void RoadGraph::shortestDistances(const std::vector<Seed>& seeds,
                                  const std::vector<double>& weights, int bannedFirstSegment,
                                  std::vector<double>& distances,
                                  std::vector<int>& previousSegment) const {
  distances.assign(nodes_.size(), kInfinity);
  previousSegment.assign(nodes_.size(), -1);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  std::vector<bool> isSeed(nodes_.size(), false);
  for (const Seed& seed : seeds) {
    // A node seeded twice keeps the smaller distance; it is marked a seed either way.
    if (seed.distance < distances.at(seed.node)) {
      distances[seed.node] = seed.distance;
      queue.push({seed.distance, seed.node});
    }
    isSeed[seed.node] = true;
  }
  while (!queue.empty()) {
    const auto [d, node] = queue.top();
    queue.pop();
    // Stale queue entries, pushed before a shorter distance was found, are skipped.
    if (d > distances[node]) continue;
    for (int segment : incident_[node]) {
      // The banned segment is refused only when leaving a seed with no predecessor, that is, as
      // the path's first step. A seed reached again through another route may use it.
      if (segment == bannedFirstSegment && isSeed[node] && previousSegment[node] < 0) continue;
      const int next = otherEnd(segment, node);
      const double candidate = d + weights[segment];
      if (candidate < distances[next]) {
        distances[next] = candidate;
        previousSegment[next] = segment;
        queue.push({candidate, next});
      }
    }
  }
}

RoadRoute RoadGraph::route(const RoadPlace& from, const RoadPlace& to) const {
  RoadRoute result;
  if (from.segment < 0 || to.segment < 0) {
    result.length = kInfinity;
    return result;
  }
  // On one segment the way runs straight along it, with length equal to the offset difference.
  if (from.segment == to.segment) {
    result.length = std::abs(from.offset - to.offset);
    appendDistinct(result.path, from.position);
    appendDistinct(result.path, to.position);
    return result;
  }
  const RoadSegment& a = segments_.at(from.segment);
  const RoadSegment& b = segments_.at(to.segment);
  std::vector<double> weights(segments_.size());
  for (size_t i = 0; i < segments_.size(); ++i) weights[i] = segments_[i].length;
  std::vector<double> distances;
  std::vector<int> previous;
  // Seeds both ends of the start segment with the distance from the start place to each end.
  shortestDistances({{a.from, from.offset}, {a.to, a.length - from.offset}}, weights, -1, distances,
                    previous);
  const double viaFrom = distances[b.from] + to.offset;
  const double viaTo = distances[b.to] + (b.length - to.offset);
  // Enters the target segment from whichever end gives the shorter total, `from` on a tie.
  const int lastNode = viaFrom <= viaTo ? b.from : b.to;
  result.length = std::min(viaFrom, viaTo);
  // An infinite length leaves the path empty.
  if (!(result.length < kInfinity)) return result;

  std::vector<int> chain{lastNode};
  // Walks predecessors from the chosen end back to a seed, then reverses so the path runs from
  // start to end.
  while (previous[chain.back()] >= 0)
    chain.push_back(otherEnd(previous[chain.back()], chain.back()));
  std::reverse(chain.begin(), chain.end());
  appendDistinct(result.path, from.position);
  for (int node : chain) appendDistinct(result.path, nodes_[node]);
  appendDistinct(result.path, to.position);
  return result;
}

std::vector<int> RoadGraph::nodePath(int fromNode, int toNode, const std::vector<double>& weights,
                                     int bannedSegment) const {
  std::vector<double> distances;
  std::vector<int> previous;
  shortestDistances({{fromNode, 0.0}}, weights, bannedSegment, distances, previous);
  // An unreachable target gives an empty node list.
  if (!(distances.at(toNode) < kInfinity)) return {};
  std::vector<int> chain{toNode};
  while (previous[chain.back()] >= 0)
    chain.push_back(otherEnd(previous[chain.back()], chain.back()));
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace sim

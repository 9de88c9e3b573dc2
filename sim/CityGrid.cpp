/*
 * Builds a City from CityParams with a single random stream. It places street offsets on each
 * axis, jitters the intersections of a row-major grid, links neighbouring nodes, and then thins
 * the segments at random. A segment is removed only while both of its ends keep more than two
 * roads and isConnected still reaches every node, so the removals depend on the shuffled order.
 */
#include "CityGrid.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "SimRandom.hpp"
#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

std::vector<double> streetOffsets(int count, double usualBlock, double irregularShare,
                                  SimRandom& random) {
  // The first street sits at offset 0 and each gap is the usual block times a factor: with a block
  // of 150 and no irregular draws, three streets give 0, 150 and 300. A gap is also drawn after
  // the last street, so the stream advances once per street.
  std::vector<double> offsets;
  double offset = 0.0;
  for (int i = 0; i < count; ++i) {
    offsets.push_back(offset);
    const double factor = random.chance(irregularShare) ? random.uniform(0.6, 1.7) : 1.0;
    offset += usualBlock * factor;
  }
  return offsets;
}

bool isConnected(int nodeCount, const std::vector<std::pair<int, int>>& segments,
                 const std::vector<bool>& present) {
  // Runs a depth-first search from node 0 over present segments only; the network is whole when
  // the number of reached nodes equals nodeCount. A graph with no nodes counts as connected.
  if (nodeCount == 0) return true;
  std::vector<std::vector<int>> neighbours(nodeCount);
  for (size_t i = 0; i < segments.size(); ++i) {
    if (!present[i]) continue;
    neighbours[segments[i].first].push_back(segments[i].second);
    neighbours[segments[i].second].push_back(segments[i].first);
  }
  std::vector<bool> seen(nodeCount, false);
  std::vector<int> stack{0};
  seen[0] = true;
  int reached = 1;
  while (!stack.empty()) {
    const int node = stack.back();
    stack.pop_back();
    for (int next : neighbours[node]) {
      if (!seen[next]) {
        seen[next] = true;
        ++reached;
        stack.push_back(next);
      }
    }
  }
  return reached == nodeCount;
}

}  // namespace

City buildCity(const CityParams& params) {
  SimRandom random(params.seed ^ 0xC17E5EEDULL);
  const int columns = std::max(params.northSouthStreets, 2);
  const int rows = std::max(params.eastWestStreets, 2);
  const std::vector<double> xs =
      streetOffsets(columns, params.blockWidth, params.irregularBlockShare, random);
  const std::vector<double> ys =
      streetOffsets(rows, params.blockHeight, params.irregularBlockShare, random);

  std::vector<Vec2> nodes;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double jitter = params.intersectionJitter;
      nodes.push_back({xs[column] + random.uniform(-jitter, jitter),
                       ys[row] + random.uniform(-jitter, jitter)});
    }
  }
  // Nodes are stored row by row: with 22 columns, row 1, column 3 is node 25.
  const auto nodeAt = [columns](int row, int column) { return row * columns + column; };

  std::vector<std::pair<int, int>> segments;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Each node links to the next column and the next row, so a 22 by 22 grid has 22 × 21 × 2 =
      // 924 segments.
      if (column + 1 < columns) segments.emplace_back(nodeAt(row, column), nodeAt(row, column + 1));
      if (row + 1 < rows) segments.emplace_back(nodeAt(row, column), nodeAt(row + 1, column));
    }
  }

  // Remove segments in random order while no node drops below two roads and
  // the network stays in one piece.
  std::vector<bool> present(segments.size(), true);
  std::vector<int> degree(nodes.size(), 0);
  for (const auto& [a, b] : segments) {
    ++degree[a];
    ++degree[b];
  }
  std::vector<int> order(segments.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (size_t i = order.size(); i > 1; --i) {
    std::swap(order[i - 1], order[random.uniformInt(0, static_cast<int>(i) - 1)]);
  }
  // The count is truncated: a share of 0.08 of 924 segments asks for 73 removals. Fewer are
  // removed if the candidates run out first.
  const int toRemove =
      numeric::truncateToInt32(params.missingSegmentShare * static_cast<double>(segments.size()));
  int removed = 0;
  for (int candidate : order) {
    if (removed >= toRemove) break;
    const auto [a, b] = segments[candidate];
    // Grid corners start with two roads and so never lose one. A node on the edge has three roads
    // and can lose at most one.
    if (degree[a] <= 2 || degree[b] <= 2) continue;
    present[candidate] = false;
    // The removal is tentative and is undone if it splits the network; degrees change only when a
    // removal is kept.
    if (!isConnected(static_cast<int>(nodes.size()), segments, present)) {
      present[candidate] = true;
      continue;
    }
    --degree[a];
    --degree[b];
    ++removed;
  }

  std::vector<std::pair<int, int>> kept;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (present[i]) kept.push_back(segments[i]);
  }
  return {LocalFrame(params.originLat, params.originLng), RoadGraph(std::move(nodes), kept)};
}

}  // namespace sim

/*
 * Measures how much of one polyline lies within a tolerance of another. It buckets the reference's
 * segments into a grid whose cells are at least the tolerance wide, then samples the path every
 * few metres. Each sample is tested only against segments in the 3×3 cells around it, so the test
 * stays local however long the reference is.
 */
#include "PathOverlap.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

constexpr double kStepMetres = 5.0;

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) { return distance(p, nearestOnSegment(p, a, b)); }

// The reference's segments bucketed by square cells of the tolerance's size:
// a point within the tolerance of a segment is in a cell next to one the
// segment's bounds touch.
class SegmentCells {
 public:
  SegmentCells(const std::vector<Vec2>& points, double cell) : points_(points), cell_(cell) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec2 a = points[i];
      const Vec2 b = points[i + 1];
      // Each segment is listed in every cell its bounding box touches.
      for (int64_t x = key(std::min(a.x, b.x)); x <= key(std::max(a.x, b.x)); ++x) {
        for (int64_t y = key(std::min(a.y, b.y)); y <= key(std::max(a.y, b.y)); ++y)
          cells_[pack(x, y)].push_back(i);
      }
    }
  }

  bool near(Vec2 p, double tolerance) const {
    // Checking the eight neighbouring cells is enough because a cell is never narrower than the
    // tolerance.
    for (int64_t x = key(p.x) - 1; x <= key(p.x) + 1; ++x) {
      for (int64_t y = key(p.y) - 1; y <= key(p.y) + 1; ++y) {
        const auto found = cells_.find(pack(x, y));
        if (found == cells_.end()) continue;
        for (size_t i : found->second) {
          if (distanceToSegment(p, points_[i], points_[i + 1]) <= tolerance) return true;
        }
      }
    }
    return false;
  }

 private:
  // Flooring, not truncating, keeps negative coordinates in the right cell.
  int64_t key(double metres) const { return numeric::truncateToInt64(std::floor(metres / cell_)); }
  static uint64_t pack(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(x) << 32) ^ (static_cast<uint64_t>(y) & 0xffffffffu);
  }

  const std::vector<Vec2>& points_;
  double cell_;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

}  // namespace

double shareWithin(const std::vector<Vec2>& path, const std::vector<Vec2>& reference,
                   double tolerance) {
  double total = 0.0;
  double near = 0.0;
  // A cell of at least 1 m avoids dividing by zero when the tolerance is zero.
  const SegmentCells cells(reference, std::max(tolerance, 1.0));
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i];
    const Vec2 b = path[i + 1];
    const double length = distance(a, b);
    // The negated test skips both zero-length pieces and NaN lengths.
    if (!(length > 0.0)) continue;
    // Pieces are sampled at their midpoints: a 12 m segment becomes three 4 m pieces, tested at 2,
    // 6 and 10 m.
    const int steps = std::max(1, numeric::truncateToInt32(std::ceil(length / kStepMetres)));
    const double piece = length / steps;
    for (int k = 0; k < steps; ++k) {
      const Vec2 middle = a + (b - a) * ((k + 0.5) / steps);
      total += piece;
      if (cells.near(middle, tolerance)) near += piece;
    }
  }
  // A path without length gives 1. An empty reference has no cells, so every sample misses and the
  // result is 0.
  return total > 0.0 ? near / total : 1.0;
}

}  // namespace sim

// A drive's route as a polyline in metres, with the distance from its start
// at every vertex: where the car is, and which way it heads, at a distance
// along the route.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "LocalFrame.hpp"

namespace sim {

class Polyline {
 public:
  explicit Polyline(std::vector<Vec2> vertices) : vertices_(std::move(vertices)) {
    double total = 0.0;
    for (size_t i = 0; i < vertices_.size(); ++i) {
      if (i > 0) total += distance(vertices_[i - 1], vertices_[i]);
      along_.push_back(total);
    }
  }

  const std::vector<Vec2>& vertices() const { return vertices_; }
  double along(size_t vertex) const { return along_[vertex]; }
  double length() const { return along_.empty() ? 0.0 : along_.back(); }

  Vec2 positionAt(double s) const {
    const size_t piece = pieceAt(s);
    const double pieceLength = along_[piece + 1] - along_[piece];
    const double t =
        pieceLength > 0.0 ? std::clamp((s - along_[piece]) / pieceLength, 0.0, 1.0) : 0.0;
    return vertices_[piece] + (vertices_[piece + 1] - vertices_[piece]) * t;
  }

  Vec2 directionAt(double s) const {
    const size_t piece = pieceAt(s);
    const Vec2 d = vertices_[piece + 1] - vertices_[piece];
    const double n = sim::length(d);
    return n > 0.0 ? d * (1.0 / n) : Vec2{1.0, 0.0};
  }

  // The route from its start to s.
  std::vector<Vec2> prefix(double s) const {
    std::vector<Vec2> result;
    const size_t piece = pieceAt(s);
    result.assign(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(piece) + 1);
    result.push_back(positionAt(s));
    return result;
  }

  // Index of the piece [vertex i, vertex i + 1] that holds s; needs two vertices.
  size_t pieceAt(double s) const {
    const auto upper = std::upper_bound(along_.begin(), along_.end(), s);
    const size_t index =
        upper == along_.begin() ? 0 : static_cast<size_t>(upper - along_.begin()) - 1;
    return std::min(index, vertices_.size() - 2);
  }

 private:
  std::vector<Vec2> vertices_;
  std::vector<double> along_;
};

}  // namespace sim

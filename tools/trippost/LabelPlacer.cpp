#include "LabelPlacer.hpp"

#include <algorithm>
#include <limits>

namespace trippost {

namespace {

// Width of one character as a share of the font size: digits and lower-case
// letters of the sans-serif fonts the picture asks for, rounded up.
constexpr double kCharacterWidth = 0.64;
// Distances of the rings of offsets, pixels beyond the mark's radius.
constexpr double kRings[] = {3.0, 16.0, 32.0};
// Right, above right, below right, left, above left, below left, above, below.
constexpr int kDirections[][2] = {{1, 0},   {1, -1}, {1, 1},  {-1, 0},
                                  {-1, -1}, {-1, 1}, {0, -1}, {0, 1}};

// The box of a label of width w and height h in direction (dx, dy), its
// nearest edge `distance` from (x, y).
Box candidateBox(double x, double y, int dx, int dy, double distance, double w, double h) {
  const double offset = dx != 0 && dy != 0 ? distance * 0.7 : distance;
  Box box;
  box.left = dx > 0 ? x + offset : dx < 0 ? x - offset - w : x - w / 2.0;
  box.top = dy > 0 ? y + offset : dy < 0 ? y - offset - h : y - h / 2.0;
  box.right = box.left + w;
  box.bottom = box.top + h;
  return box;
}

}  // namespace

double Box::overlapArea(const Box& other) const {
  const double width = std::min(right, other.right) - std::max(left, other.left);
  const double height = std::min(bottom, other.bottom) - std::max(top, other.top);
  return width > 0.0 && height > 0.0 ? width * height : 0.0;
}

bool Box::contains(const Box& other) const {
  return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

Box boxAround(double x, double y, double radius) {
  return {x - radius, y - radius, x + radius, y + radius};
}

double LabelPlacer::coveredArea(const Box& box) const {
  double area = 0.0;
  for (const Box& taken : taken_) area += taken.overlapArea(box);
  return area;
}

PlacedLabel LabelPlacer::place(double x, double y, double radius, const std::string& text,
                               double fontSize) {
  const double width = kCharacterWidth * fontSize * static_cast<double>(text.size());
  const double height = fontSize;
  PlacedLabel best;
  double bestCovered = std::numeric_limits<double>::infinity();
  for (double ring : kRings) {
    for (const auto& direction : kDirections) {
      const Box box = candidateBox(x, y, direction[0], direction[1], radius + ring, width, height);
      if (!bounds_.contains(box)) continue;
      const double covered = coveredArea(box);
      if (covered < bestCovered) {
        bestCovered = covered;
        best.box = box;
        best.away = ring != kRings[0];
      }
      if (covered == 0.0) break;
    }
    if (bestCovered == 0.0) break;
  }
  if (bestCovered == std::numeric_limits<double>::infinity()) {
    best.box = candidateBox(x, y, 1, 0, radius + kRings[0], width, height);  // nothing fits
  }
  best.x = best.box.left;
  best.y = best.box.bottom - 0.2 * height;  // room for the descent
  taken_.push_back(best.box);
  return best;
}

}  // namespace trippost

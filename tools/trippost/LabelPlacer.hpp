// Places short text labels beside the marks of a picture so that no label
// covers another label or a mark: each label takes the first of a few offsets
// around its mark (right, above right, below right, left..., then the same
// further out) that is free and inside the picture; when none is, the one
// least covered. Greedy: labels placed first keep their places.
#pragma once

#include <string>
#include <vector>

namespace trippost {

// A rectangle in picture coordinates (y grows downwards).
struct Box {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  double overlapArea(const Box& other) const;
  bool contains(const Box& other) const;
};

// The box of a mark of the given radius around (x, y).
Box boxAround(double x, double y, double radius);

struct PlacedLabel {
  double x = 0.0;  // where the text starts (text-anchor start)
  double y = 0.0;  // its baseline
  Box box;
  bool away = false;  // beyond the nearest ring of offsets: worth a leader line to the mark
};

class LabelPlacer {
 public:
  explicit LabelPlacer(Box bounds) : bounds_(bounds) {}

  // A mark that labels must not cover.
  void addObstacle(const Box& box) { taken_.push_back(box); }

  // Places `text` in `fontSize` beside the mark of `radius` at (x, y); the
  // label's box is then taken.
  PlacedLabel place(double x, double y, double radius, const std::string& text, double fontSize);

 private:
  double coveredArea(const Box& box) const;

  Box bounds_;
  std::vector<Box> taken_;
};

}  // namespace trippost

/*
 * Keeps the figures in a function-local static vector, which exists before any benchmark records
 * into it. recordFigure overwrites a key in place and keeps its first position. figure finds a key
 * by linear search. printFigures prints nothing when no figure was recorded.
 */
#include "Summary.hpp"

#include <cstdio>
#include <vector>

namespace bench {

namespace {

struct Figure {
  std::string key;
  double value;
  std::string unit;
};

std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

}  // namespace

void recordFigure(const std::string& key, double value, const std::string& unit) {
  for (Figure& f : figures()) {
    if (f.key == key) {
      f.value = value;
      f.unit = unit;
      return;
    }
  }
  figures().push_back({key, value, unit});
}

std::optional<double> figure(const std::string& key) {
  for (const Figure& f : figures()) {
    if (f.key == key) return f.value;
  }
  return std::nullopt;
}

void printFigures() {
  if (figures().empty()) return;
  std::printf("\nSummary\n");
  for (const Figure& f : figures()) {
    std::printf("  %-72s %8.3f %s\n", f.key.c_str(), f.value, f.unit.c_str());
  }
}

}  // namespace bench

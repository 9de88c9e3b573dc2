// The chart of `trippost eval --sweep`: precision, recall, the final route's
// mean length error and the share of trips whose route has the driven shape,
// against the values of one setting. Self-contained SVG.
#pragma once

#include <string>
#include <vector>

namespace trippost {

struct SweepPoint {
  double value = 0.0;      // the setting's
  double precision = 0.0;  // NaN when nothing was removed
  double recall = 0.0;     // NaN when no fault was an important point
  double lengthError = 0.0;
  double shapeMatch = 0.0;
};

struct SweepChart {
  std::string title;
  std::string subtitle;  // what was run
  std::string setting;
  std::vector<SweepPoint> points;  // in the order swept
};

std::string sweepChartSvg(const SweepChart& chart);

}  // namespace trippost

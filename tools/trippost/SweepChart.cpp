/*
 * Builds the sweep chart as one SVG string. sweepChartSvg sorts a copy of the points, builds a
 * Scale from them, then appends the heading, the axes and one line per series, and closes the svg
 * element last. Scale is the only state the helpers share; grid, dots and lines all map through
 * its x and y, so they agree. seriesLine carries the legend position from one series to the next
 * through legendX.
 */
#include "SweepChart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "SvgText.hpp"

namespace trippost {

namespace {

using svg::escaped;
using svg::number;

// Page and margins in SVG units; the plot gets what is left, 820 - 64 - 24 = 732 wide and 520 - 70
// - 90 = 360 high.
constexpr double kWidth = 820.0;
constexpr double kHeight = 520.0;
constexpr double kLeft = 64.0;
constexpr double kRight = 24.0;
constexpr double kTop = 70.0;
constexpr double kBottom = 90.0;  // room for the axis label and the legend

// printf %g keeps labels short ("0.25", "45") with no fixed decimals; very large or small values
// switch to exponent form such as "1e+06".
std::string label(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

struct Series {
  const char* name;
  const char* colour;
  // May return NaN; seriesLine then leaves that point out.
  std::function<double(const SweepPoint&)> value;
};

// Setting values across, shares (0 to the largest length error, at least 1) up.
struct Scale {
  double low = 0.0;
  double span = 1.0;
  // Share drawn at the plot's top edge: at least 1, raised only by a finite length error above 1.
  double top = 1.0;
  double plotWidth = kWidth - kLeft - kRight;
  double plotHeight = kHeight - kTop - kBottom;

  // Expects points sorted ascending, so front and back give the lowest and highest value. With one
  // point or equal values, span falls back to 1 so x never divides by zero; with no points the
  // range is 0 to 1.
  explicit Scale(const std::vector<SweepPoint>& points) {
    low = points.empty() ? 0.0 : points.front().value;
    const double high = points.empty() ? 1.0 : points.back().value;
    span = high > low ? high - low : 1.0;
    for (const SweepPoint& p : points) {
      if (std::isfinite(p.lengthError)) top = std::max(top, p.lengthError);
    }
  }
  // With values 10 to 30, x(20) = 64 + 10 / 20 * 732 = 430.
  double x(double v) const { return kLeft + (v - low) / span * plotWidth; }
  // Shares grow upward: with top 1, y(0) = 430 (bottom edge), y(0.5) = 250, y(1) = 70 (top edge).
  double y(double v) const { return kTop + (1.0 - v / top) * plotHeight; }
};

std::string chartHead(const SweepChart& chart) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(kWidth) +
                    "\" height=\"" + number(kHeight) + "\" viewBox=\"0 0 " + number(kWidth) + " " +
                    number(kHeight) +
                    "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" "
                    "fill=\"#ffffff\"/>\n";
  svg += "<text x=\"" + number(kLeft) + "\" y=\"26\" font-size=\"16\" font-weight=\"bold\">" +
         escaped(chart.title) + "</text>\n";
  svg += "<text x=\"" + number(kLeft) + "\" y=\"48\" font-size=\"12\" fill=\"#444444\">" +
         escaped(chart.subtitle) + "</text>\n";
  return svg;
}

// Grid lines and labels every tenth of the height; a line and a label at
// every setting value; the setting's name; the plot's frame.
std::string axes(const std::vector<SweepPoint>& points, const std::string& setting,
                 const Scale& scale) {
  std::string svg;
  for (int tick = 0; tick <= 10; ++tick) {
    // A share turned into a whole percent for the label: with top 1.5, tick 3 is 0.45 and reads
    // "45 %".
    const double v = scale.top * tick / 10.0;
    svg += "<line x1=\"" + number(kLeft) + "\" x2=\"" + number(kLeft + scale.plotWidth) +
           "\" y1=\"" + number(scale.y(v)) + "\" y2=\"" + number(scale.y(v)) +
           "\" stroke=\"#e4e4e4\"/>\n";
    svg += "<text x=\"" + number(kLeft - 8) + "\" y=\"" + number(scale.y(v) + 4) +
           "\" font-size=\"11\" text-anchor=\"end\">" + label(std::round(v * 100.0)) +
           " %</text>\n";
  }
  const double bottom = kTop + scale.plotHeight;
  // Vertical lines sit at the swept values themselves, not at even steps, so an uneven sweep shows
  // where each measurement lies.
  for (const SweepPoint& p : points) {
    svg += "<line x1=\"" + number(scale.x(p.value)) + "\" x2=\"" + number(scale.x(p.value)) +
           "\" y1=\"" + number(kTop) + "\" y2=\"" + number(bottom) + "\" stroke=\"#f0f0f0\"/>\n";
    svg += "<text x=\"" + number(scale.x(p.value)) + "\" y=\"" + number(bottom + 18) +
           "\" font-size=\"11\" text-anchor=\"middle\">" + label(p.value) + "</text>\n";
  }
  svg += "<text x=\"" + number(kLeft + scale.plotWidth / 2) + "\" y=\"" + number(bottom + 40) +
         "\" font-size=\"13\" text-anchor=\"middle\">" + escaped(setting) + "</text>\n";
  svg += "<rect x=\"" + number(kLeft) + "\" y=\"" + number(kTop) + "\" width=\"" +
         number(scale.plotWidth) + "\" height=\"" + number(scale.plotHeight) +
         "\" fill=\"none\" stroke=\"#888888\"/>\n";
  return svg;
}

// One series' dots and line (points without a value left out) and its legend
// entry at legendX, which moves on past it.
std::string seriesLine(const Series& series, const std::vector<SweepPoint>& points,
                       const Scale& scale, double& legendX) {
  const double legendY = kHeight - 20.0;
  std::string svg;
  std::string line;
  for (const SweepPoint& p : points) {
    const double v = series.value(p);
    // A NaN precision or recall leaves no dot, and the line joins the neighbouring valid points
    // directly.
    if (!std::isfinite(v)) continue;
    line += (line.empty() ? "" : " ") + number(scale.x(p.value)) + "," + number(scale.y(v));
    svg += "<circle cx=\"" + number(scale.x(p.value)) + "\" cy=\"" + number(scale.y(v)) +
           "\" r=\"3.5\" fill=\"" + series.colour + "\"/>\n";
  }
  svg += "<polyline fill=\"none\" stroke=\"" + std::string(series.colour) +
         "\" stroke-width=\"2.5\" points=\"" + line + "\"/>\n";
  svg += "<line x1=\"" + number(legendX) + "\" x2=\"" + number(legendX + 22) + "\" y1=\"" +
         number(legendY) + "\" y2=\"" + number(legendY) + "\" stroke=\"" + series.colour +
         "\" stroke-width=\"3\"/>\n";
  svg += "<text x=\"" + number(legendX + 28) + "\" y=\"" + number(legendY + 4) +
         "\" font-size=\"12\">" + series.name + "</text>\n";
  // Width guessed from the name at about 7 units a character: "precision" (9) moves the next entry
  // 40 + 63 = 103 units, from 64 to 167.
  legendX += 40.0 + 7.0 * static_cast<double>(std::char_traits<char>::length(series.name));
  return svg;
}

}  // namespace

std::string sweepChartSvg(const SweepChart& chart) {
  // Works on a sorted copy so each line runs left to right and Scale can read the range from the
  // ends; chart.points keeps its swept order.
  std::vector<SweepPoint> points = chart.points;
  std::sort(points.begin(), points.end(),
            [](const SweepPoint& a, const SweepPoint& b) { return a.value < b.value; });
  const Scale scale(points);
  std::string svg = chartHead(chart) + axes(points, chart.setting, scale);
  // This order is both the paint order and the legend order; a later series is drawn over earlier
  // ones where they meet.
  const Series series[] = {
      {"precision", "#d62728", [](const SweepPoint& p) { return p.precision; }},
      {"recall", "#2f6db5", [](const SweepPoint& p) { return p.recall; }},
      {"route length error (mean)", "#f08c00", [](const SweepPoint& p) { return p.lengthError; }},
      {"trips with the driven shape", "#1a9e3f", [](const SweepPoint& p) { return p.shapeMatch; }},
  };
  double legendX = kLeft;
  for (const Series& s : series) svg += seriesLine(s, points, scale, legendX);
  return svg + "</svg>\n";
}

}  // namespace trippost

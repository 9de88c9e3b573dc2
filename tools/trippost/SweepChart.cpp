#include "SweepChart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace trippost {

namespace {

constexpr double kWidth = 820.0;
constexpr double kHeight = 520.0;
constexpr double kLeft = 64.0;
constexpr double kRight = 24.0;
constexpr double kTop = 70.0;
constexpr double kBottom = 90.0;  // room for the axis label and the legend

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string label(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

struct Series {
  const char* name;
  const char* colour;
  std::function<double(const SweepPoint&)> value;
};

}  // namespace

std::string sweepChartSvg(const SweepChart& chart) {
  std::vector<SweepPoint> points = chart.points;
  std::sort(points.begin(), points.end(),
            [](const SweepPoint& a, const SweepPoint& b) { return a.value < b.value; });
  const double low = points.empty() ? 0.0 : points.front().value;
  const double high = points.empty() ? 1.0 : points.back().value;
  const double span = high > low ? high - low : 1.0;
  double top = 1.0;
  for (const SweepPoint& p : points) {
    if (std::isfinite(p.lengthError)) top = std::max(top, p.lengthError);
  }
  const double plotWidth = kWidth - kLeft - kRight;
  const double plotHeight = kHeight - kTop - kBottom;
  const auto x = [&](double v) { return kLeft + (v - low) / span * plotWidth; };
  const auto y = [&](double v) { return kTop + (1.0 - v / top) * plotHeight; };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(kWidth) +
                    "\" height=\"" + number(kHeight) + "\" viewBox=\"0 0 " + number(kWidth) + " " +
                    number(kHeight) +
                    "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" "
                    "fill=\"#ffffff\"/>\n";
  svg += "<text x=\"" + number(kLeft) + "\" y=\"26\" font-size=\"16\" font-weight=\"bold\">" +
         escaped(chart.title) + "</text>\n";
  svg += "<text x=\"" + number(kLeft) + "\" y=\"48\" font-size=\"12\" fill=\"#444444\">" +
         escaped(chart.subtitle) + "</text>\n";
  for (int tick = 0; tick <= 10; ++tick) {
    const double v = top * tick / 10.0;
    svg += "<line x1=\"" + number(kLeft) + "\" x2=\"" + number(kLeft + plotWidth) + "\" y1=\"" +
           number(y(v)) + "\" y2=\"" + number(y(v)) + "\" stroke=\"#e4e4e4\"/>\n";
    svg += "<text x=\"" + number(kLeft - 8) + "\" y=\"" + number(y(v) + 4) +
           "\" font-size=\"11\" text-anchor=\"end\">" + label(std::round(v * 100.0)) +
           " %</text>\n";
  }
  for (const SweepPoint& p : points) {
    svg += "<line x1=\"" + number(x(p.value)) + "\" x2=\"" + number(x(p.value)) + "\" y1=\"" +
           number(kTop) + "\" y2=\"" + number(kTop + plotHeight) + "\" stroke=\"#f0f0f0\"/>\n";
    svg += "<text x=\"" + number(x(p.value)) + "\" y=\"" + number(kTop + plotHeight + 18) +
           "\" font-size=\"11\" text-anchor=\"middle\">" + label(p.value) + "</text>\n";
  }
  svg += "<text x=\"" + number(kLeft + plotWidth / 2) + "\" y=\"" + number(kTop + plotHeight + 40) +
         "\" font-size=\"13\" text-anchor=\"middle\">" + escaped(chart.setting) + "</text>\n";
  svg += "<rect x=\"" + number(kLeft) + "\" y=\"" + number(kTop) + "\" width=\"" +
         number(plotWidth) + "\" height=\"" + number(plotHeight) +
         "\" fill=\"none\" stroke=\"#888888\"/>\n";

  const Series series[] = {
      {"precision", "#d62728", [](const SweepPoint& p) { return p.precision; }},
      {"recall", "#2f6db5", [](const SweepPoint& p) { return p.recall; }},
      {"route length error (mean)", "#f08c00", [](const SweepPoint& p) { return p.lengthError; }},
      {"trips with the driven shape", "#1a9e3f", [](const SweepPoint& p) { return p.shapeMatch; }},
  };
  double legendX = kLeft;
  const double legendY = kHeight - 20.0;
  for (const Series& s : series) {
    std::string line;
    for (const SweepPoint& p : points) {
      const double v = s.value(p);
      if (!std::isfinite(v)) continue;
      line += (line.empty() ? "" : " ") + number(x(p.value)) + "," + number(y(v));
      svg += "<circle cx=\"" + number(x(p.value)) + "\" cy=\"" + number(y(v)) +
             "\" r=\"3.5\" fill=\"" + s.colour + "\"/>\n";
    }
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(s.colour) +
           "\" stroke-width=\"2.5\" points=\"" + line + "\"/>\n";
    svg += "<line x1=\"" + number(legendX) + "\" x2=\"" + number(legendX + 22) + "\" y1=\"" +
           number(legendY) + "\" y2=\"" + number(legendY) + "\" stroke=\"" + s.colour +
           "\" stroke-width=\"3\"/>\n";
    svg += "<text x=\"" + number(legendX + 28) + "\" y=\"" + number(legendY + 4) +
           "\" font-size=\"12\">" + s.name + "</text>\n";
    legendX += 40.0 + 7.0 * static_cast<double>(std::char_traits<char>::length(s.name));
  }
  return svg + "</svg>\n";
}

}  // namespace trippost

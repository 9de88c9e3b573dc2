#include "SvgWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace trippost {

namespace {

using sim::Vec2;

constexpr double kMapWidth = 900.0;      // pixels
constexpr double kMaxMapHeight = 900.0;  // pixels
constexpr double kMinMapHeight = 420.0;  // pixels, enough for the legend
constexpr double kLegendWidth = 330.0;   // pixels
constexpr double kHeaderHeight = 44.0;   // pixels
constexpr double kMarginMetres = 120.0;  // around the trip

const char* const kRoadColour = "#d8d2c4";
const char* const kTripColour = "#2f6db5";
const char* const kRouteColour = "#3aa35b";
const char* const kImportantColour = "#1d1d1d";
const char* const kSuspectedColour = "#f08c00";
const char* const kRemovedColour = "#d62728";
const char* const kGlitchColour = "#b0179d";

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Metres in the city's frame to pixels of the map area.
class Projection {
 public:
  Projection(Vec2 low, Vec2 high, double top) : low_(low), top_(top) {
    const double width = std::max(high.x - low.x, 1.0);
    const double height = std::max(high.y - low.y, 1.0);
    scale_ = std::min(kMapWidth / width, kMaxMapHeight / height);
    height_ = std::max(height * scale_, kMinMapHeight);
    // Centre the trip in the map area; the roads fill all of it.
    offsetX_ = (kMapWidth - width * scale_) / 2.0;
    offsetY_ = (height_ - height * scale_) / 2.0;
    highY_ = high.y;
  }
  // The corners of the map area, metres.
  Vec2 visibleLow() const {
    return {low_.x - offsetX_ / scale_, highY_ - (height_ - offsetY_) / scale_};
  }
  Vec2 visibleHigh() const {
    return {low_.x + (kMapWidth - offsetX_) / scale_, highY_ + offsetY_ / scale_};
  }
  double x(Vec2 p) const { return offsetX_ + (p.x - low_.x) * scale_; }
  double y(Vec2 p) const { return top_ + offsetY_ + (highY_ - p.y) * scale_; }
  std::string at(Vec2 p) const { return number(x(p)) + "," + number(y(p)); }
  double scale() const { return scale_; }
  double height() const { return height_; }

 private:
  Vec2 low_;
  double top_;
  double scale_ = 1.0;
  double height_ = 0.0;
  double offsetX_ = 0.0;
  double offsetY_ = 0.0;
  double highY_ = 0.0;
};

std::string polyline(const std::vector<Vec2>& points, const Projection& projection,
                     const std::string& style) {
  if (points.size() < 2) return "";
  std::string text = "<polyline fill=\"none\" " + style + " points=\"";
  for (size_t i = 0; i < points.size(); ++i) text += (i > 0 ? " " : "") + projection.at(points[i]);
  return text + "\"/>\n";
}

std::string crossMark(double x, double y, double size, const char* colour) {
  return "<path d=\"M" + number(x - size) + "," + number(y - size) + "L" + number(x + size) + "," +
         number(y + size) + "M" + number(x - size) + "," + number(y + size) + "L" +
         number(x + size) + "," + number(y - size) + "\" stroke=\"" + colour +
         "\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
}

std::string diamondMark(double x, double y, double size, const char* colour) {
  return "<path d=\"M" + number(x) + "," + number(y - size) + "L" + number(x + size) + "," +
         number(y) + "L" + number(x) + "," + number(y + size) + "L" + number(x - size) + "," +
         number(y) + "Z\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"/>\n";
}

std::string circleMark(double x, double y, double r, const std::string& style) {
  return "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(r) + "\" " +
         style + "/>\n";
}

}  // namespace

std::string mapSvg(const MapLayers& layers, const sim::City* city, const SvgCaption& caption) {
  const sim::LocalFrame frame = city != nullptr ? city->frame
                                : layers.trip.empty()
                                    ? sim::LocalFrame(0.0, 0.0)
                                    : sim::LocalFrame(layers.trip[0].lat, layers.trip[0].lng);
  std::vector<Vec2> trip;
  for (const razazozovu::RoadEventPoint& p : layers.trip)
    trip.push_back(frame.toLocal({p.lat, p.lng}));
  Vec2 low{0.0, 0.0};
  Vec2 high{0.0, 0.0};
  if (!trip.empty()) {
    low = high = trip.front();
    for (const Vec2& p : trip) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  low = low - Vec2{kMarginMetres, kMarginMetres};
  high = high + Vec2{kMarginMetres, kMarginMetres};
  const Projection projection(low, high, kHeaderHeight);
  const double width = kMapWidth + kLegendWidth;
  const double height = kHeaderHeight + projection.height();
  const auto local = [&](int64_t index, Vec2& out) {
    if (index < 0 || static_cast<uint64_t>(index) >= trip.size()) return false;
    out = trip[static_cast<size_t>(index)];
    return true;
  };

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
         number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
         "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n";
  svg += "<title>" + escaped(caption.title) + "</title>\n";
  svg += "<defs><clipPath id=\"map\"><rect x=\"0\" y=\"" + number(kHeaderHeight) + "\" width=\"" +
         number(kMapWidth) + "\" height=\"" + number(projection.height()) +
         "\"/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += "<rect x=\"0\" y=\"" + number(kHeaderHeight) + "\" width=\"" + number(kMapWidth) +
         "\" height=\"" + number(projection.height()) + "\" fill=\"#f6f4ee\"/>\n";
  svg += "<text x=\"16\" y=\"29\" font-size=\"19\" font-weight=\"bold\" fill=\"#222\">" +
         escaped(caption.title) + "</text>\n";

  svg += "<g clip-path=\"url(#map)\">\n";
  if (city != nullptr) {
    svg += "<g id=\"roads\" stroke=\"" + std::string(kRoadColour) + "\" stroke-width=\"" +
           number(std::max(2.0, 9.0 * projection.scale())) + "\" stroke-linecap=\"round\">\n";
    const std::vector<Vec2>& nodes = city->roads.nodes();
    const Vec2 shownLow = projection.visibleLow();
    const Vec2 shownHigh = projection.visibleHigh();
    for (const sim::RoadSegment& s : city->roads.segments()) {
      const Vec2 a = nodes[static_cast<size_t>(s.from)];
      const Vec2 b = nodes[static_cast<size_t>(s.to)];
      const bool outside = std::max(a.x, b.x) < shownLow.x || std::min(a.x, b.x) > shownHigh.x ||
                           std::max(a.y, b.y) < shownLow.y || std::min(a.y, b.y) > shownHigh.y;
      if (outside) continue;
      svg += "<line x1=\"" + number(projection.x(a)) + "\" y1=\"" + number(projection.y(a)) +
             "\" x2=\"" + number(projection.x(b)) + "\" y2=\"" + number(projection.y(b)) + "\"/>\n";
    }
    svg += "</g>\n";
  }

  svg += "<g id=\"final-route\">\n";
  for (const std::vector<sim::GeoPosition>& leg : layers.finalRoute) {
    std::vector<Vec2> path;
    for (const sim::GeoPosition& p : leg) path.push_back(frame.toLocal(p));
    svg += polyline(path, projection,
                    "stroke=\"" + std::string(kRouteColour) +
                        "\" stroke-width=\"5\" stroke-opacity=\"0.75\" stroke-linejoin=\"round\"");
  }
  svg += "</g>\n<g id=\"trip\">\n";
  svg += polyline(
      trip, projection,
      "stroke=\"" + std::string(kTripColour) + "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
  svg += "</g>\n<g id=\"suspected\">\n";
  for (const sim::SuspectedPlace& place : layers.suspectedPlaces) {
    Vec2 middle;
    if (!local(place.middleIndex, middle)) continue;
    svg += circleMark(projection.x(middle), projection.y(middle), 11.0,
                      "fill=\"" + std::string(kSuspectedColour) +
                          "\" fill-opacity=\"0.25\" stroke=\"" + kSuspectedColour +
                          "\" stroke-width=\"2.5\"");
  }
  svg += "</g>\n<g id=\"important\">\n";
  for (int64_t index : layers.importantIndices) {
    Vec2 p;
    if (!local(index, p)) continue;
    svg += circleMark(
        projection.x(p), projection.y(p), 3.8,
        "fill=\"" + std::string(kImportantColour) + "\" stroke=\"#ffffff\" stroke-width=\"1\"");
  }
  svg += "</g>\n<g id=\"glitches\">\n";
  for (size_t index : layers.glitchIndices) {
    Vec2 p;
    if (!local(static_cast<int64_t>(index), p)) continue;
    svg += diamondMark(projection.x(p), projection.y(p), 10.0, kGlitchColour);
  }
  svg += "</g>\n<g id=\"removed\">\n";
  for (int64_t index : layers.removedIndices) {
    Vec2 p;
    if (!local(index, p)) continue;
    svg += crossMark(projection.x(p), projection.y(p), 6.0, kRemovedColour);
    svg += "<text x=\"" + number(projection.x(p) + 9.0) + "\" y=\"" +
           number(projection.y(p) - 8.0) + "\" font-size=\"12\" fill=\"" + kRemovedColour + "\">" +
           std::to_string(index) + "</text>\n";
  }
  svg += "</g>\n</g>\n";

  // Scale bar: the largest of 100, 200, 500, 1000... metres under a fifth of the map.
  double barMetres = 100.0;
  for (double candidate : {200.0, 500.0, 1000.0, 2000.0, 5000.0}) {
    if (candidate * projection.scale() <= kMapWidth / 5.0) barMetres = candidate;
  }
  const double barY = height - 18.0;
  const double barLength = barMetres * projection.scale();
  svg += "<g id=\"scale\"><rect x=\"10\" y=\"" + number(barY - 18.0) + "\" width=\"" +
         number(barLength + 20.0) + "\" height=\"30\" fill=\"#ffffff\" fill-opacity=\"0.8\"/>";
  svg += "<path d=\"M20," + number(barY - 4.0) + "V" + number(barY) + "H" +
         number(20.0 + barLength) + "V" + number(barY - 4.0) +
         "\" fill=\"none\" stroke=\"#333\" stroke-width=\"1.5\"/>";
  svg += "<text x=\"20\" y=\"" + number(barY - 7.0) + "\" font-size=\"12\" fill=\"#333\">" +
         (barMetres >= 1000.0 ? std::to_string(static_cast<int>(barMetres / 1000.0)) + " km"
                              : std::to_string(static_cast<int>(barMetres)) + " m") +
         "</text></g>\n";

  // Legend.
  const double lx = kMapWidth + 20.0;
  double ly = kHeaderHeight + 24.0;
  svg += "<g id=\"legend\" font-size=\"14\" fill=\"#222\">\n";
  const auto entry = [&](const std::string& symbol, const std::string& label) {
    svg += symbol + "<text x=\"" + number(lx + 34.0) + "\" y=\"" + number(ly + 5.0) + "\">" +
           escaped(label) + "</text>\n";
    ly += 26.0;
  };
  const auto line = [&](const char* colour, double strokeWidth) {
    return "<line x1=\"" + number(lx) + "\" y1=\"" + number(ly) + "\" x2=\"" + number(lx + 24.0) +
           "\" y2=\"" + number(ly) + "\" stroke=\"" + colour + "\" stroke-width=\"" +
           number(strokeWidth) + "\"/>";
  };
  if (city != nullptr) entry(line(kRoadColour, 7.0), "roads");
  entry(line(kTripColour, 2.0),
        "recorded trip (" + std::to_string(layers.trip.size()) + " points)");
  if (!layers.finalRoute.empty()) entry(line(kRouteColour, 5.0), "road route after refinement");
  entry(circleMark(lx + 12.0, ly, 3.8, "fill=\"" + std::string(kImportantColour) + "\""),
        "important point (" + std::to_string(layers.importantIndices.size()) + ")");
  entry(
      circleMark(lx + 12.0, ly, 9.0,
                 "fill=\"" + std::string(kSuspectedColour) + "\" fill-opacity=\"0.25\" stroke=\"" +
                     kSuspectedColour + "\" stroke-width=\"2.5\""),
      "suspected place (" + std::to_string(layers.suspectedPlaces.size()) + ")");
  entry(crossMark(lx + 12.0, ly, 6.0, kRemovedColour),
        "removed point, trip index (" + std::to_string(layers.removedIndices.size()) + ")");
  if (city != nullptr) {
    entry(diamondMark(lx + 12.0, ly, 9.0, kGlitchColour),
          "simulated glitch (" + std::to_string(layers.glitchIndices.size()) + ")");
  }
  ly += 10.0;
  for (const std::string& text : caption.lines) {
    svg += "<text x=\"" + number(lx) + "\" y=\"" + number(ly) +
           "\" font-size=\"12.5\" fill=\"#444\">" + escaped(text) + "</text>\n";
    ly += 19.0;
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace trippost

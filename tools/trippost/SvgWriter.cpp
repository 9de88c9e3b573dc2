/*
 * Draws a trip as one SVG document with a map on the left and a legend on the right. Trip and
 * route positions are turned into local metres by a LocalFrame, and a Projection turns those
 * metres into pixels below the header. Layers are appended in drawing order: roads, routes, trip
 * and arrows, then the marks, then the scale bar, the attribution and the labels. One LabelPlacer,
 * held in Scene, gathers every mark, the scale bar and the attribution as obstacles before any
 * label is placed, so labels land clear of them. The document's size is taken from the map, the
 * legend's height and an estimate of the title's width.
 */
#include "SvgWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "LabelPlacer.hpp"
#include "SvgText.hpp"

namespace trippost {

namespace {

using svg::escaped;
using svg::number;

using sim::Vec2;

// The map area is scaled to fit inside this box while keeping its aspect ratio, so only one of the
// two limits is reached.
constexpr double kMaxMapWidth = 900.0;   // pixels
constexpr double kMaxMapHeight = 900.0;  // pixels
constexpr double kLegendWidth = 360.0;   // pixels
constexpr double kHeaderHeight = 44.0;   // pixels
constexpr double kTitleFontSize = 19.0;  // pixels
constexpr double kMarginMetres = 120.0;  // around the trip, where there are roads
constexpr double kLeastMarginMetres = 30.0;
constexpr double kArrowSpacing = 110.0;  // pixels of drawn trip between direction arrows
constexpr double kLabelFontSize = 12.0;
constexpr size_t kCaptionCharacters = 50;  // a summary line of the legend

// Mark sizes, pixels. Where a point is suspected, a glitch and removed, the
// marks nest: the cross fits inside the diamond, the diamond inside the circle.
constexpr double kSuspectedRadius = 16.0;
constexpr double kGlitchRadius = 11.0;
constexpr double kRemovedRadius = 5.0;
constexpr double kImportantRadius = 3.8;
constexpr double kEndRadius = 7.0;

const char* const kRoadColour = "#d8d2c4";
const char* const kMainRoadColour = "#e6c98f";
const char* const kMotorwayColour = "#d99a5b";
const char* const kTrueRouteColour = "#8d7fd0";
const char* const kTripColour = "#2f6db5";
const char* const kArrowColour = "#17457a";
const char* const kRouteColour = "#3aa35b";
const char* const kImportantColour = "#1d1d1d";
const char* const kSuspectedColour = "#f08c00";
const char* const kRemovedColour = "#d62728";
const char* const kGlitchColour = "#b0179d";
const char* const kStartColour = "#1a9e3f";
const char* const kEndColour = "#1d1d1d";

// Metres in the city's frame to pixels of the map area, which is exactly the
// visible rectangle scaled to fit kMaxMapWidth by kMaxMapHeight.
class Projection {
 public:
  // Each extent is floored at 1 metre, which keeps the scale finite for a single point or a trip
  // along one axis.
  Projection(Vec2 low, Vec2 high, double top) : low_(low), high_(high), top_(top) {
    const double width = std::max(high.x - low.x, 1.0);
    const double height = std::max(high.y - low.y, 1.0);
    // The smaller ratio fits both directions. For an area 1800 m wide and 900 m tall, the scale is
    // min(0.5, 1.0) = 0.5 px/m, giving a map of 900 by 450 pixels.
    scale_ = std::min(kMaxMapWidth / width, kMaxMapHeight / height);
    width_ = width * scale_;
    height_ = height * scale_;
  }
  Vec2 visibleLow() const { return low_; }
  Vec2 visibleHigh() const { return high_; }
  double x(Vec2 p) const { return (p.x - low_.x) * scale_; }
  // The y axis is flipped so that larger northings appear higher up, and it is shifted down by
  // top, below the header.
  double y(Vec2 p) const { return top_ + (high_.y - p.y) * scale_; }
  std::string at(Vec2 p) const { return number(x(p)) + "," + number(y(p)); }
  double scale() const { return scale_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double top() const { return top_; }
  // The map's pixel rectangle as left, top, right and bottom; the label placer keeps labels inside
  // it.
  Box area() const { return {0.0, top_, width_, top_ + height_}; }

 private:
  Vec2 low_;
  Vec2 high_;
  double top_;
  double scale_ = 1.0;
  double width_ = 0.0;
  double height_ = 0.0;
};

// The trip's bounding box with a margin, cut back to where the city has roads
// (but never closer to the trip than kLeastMarginMetres).
std::pair<Vec2, Vec2> visibleArea(const std::vector<Vec2>& trip, const MapStreets* streets) {
  // An empty trip gives a zero-size box at the frame's origin, so the view is just the margin
  // around it.
  Vec2 low = trip.empty() ? Vec2{} : trip.front();
  Vec2 high = low;
  for (const Vec2& p : trip) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  Vec2 shownLow = low - Vec2{kMarginMetres, kMarginMetres};
  Vec2 shownHigh = high + Vec2{kMarginMetres, kMarginMetres};
  if (streets != nullptr && !streets->streets.empty()) {
    const Vec2 roadsLow = streets->low;
    const Vec2 roadsHigh = streets->high;
    const Vec2 least{kLeastMarginMetres, kLeastMarginMetres};
    const Vec2 roadEdge{10.0, 10.0};  // half a drawn road
    const Vec2 lowLimit = roadsLow - roadEdge;
    const Vec2 highLimit = roadsHigh + roadEdge;
    // On each side the edge moves out by at most kMarginMetres and by at least kLeastMarginMetres,
    // and between those it stops at the road edge. With the trip at x=0 and roads from -50, the
    // edge is max(-120, min(-60, -30)) = -60. With roads from 0, it is max(-120, min(-10, -30)) =
    // -30.
    shownLow = {std::max(shownLow.x, std::min(lowLimit.x, low.x - least.x)),
                std::max(shownLow.y, std::min(lowLimit.y, low.y - least.y))};
    shownHigh = {std::min(shownHigh.x, std::max(highLimit.x, high.x + least.x)),
                 std::min(shownHigh.y, std::max(highLimit.y, high.y + least.y))};
  }
  return {shownLow, shownHigh};
}

std::string polyline(const std::vector<Vec2>& points, const Projection& projection,
                     const std::string& style) {
  // A line needs two points, so fewer than two draw nothing.
  if (points.size() < 2) return "";
  std::string text = "<polyline fill=\"none\" " + style + " points=\"";
  for (size_t i = 0; i < points.size(); ++i) text += (i > 0 ? " " : "") + projection.at(points[i]);
  return text + "\"/>\n";
}

std::string crossMark(double x, double y, double size, const char* colour) {
  // Two diagonals of a square whose sides are 2·size, crossing at (x, y).
  return "<path d=\"M" + number(x - size) + "," + number(y - size) + "L" + number(x + size) + "," +
         number(y + size) + "M" + number(x - size) + "," + number(y + size) + "L" +
         number(x + size) + "," + number(y - size) + "\" stroke=\"" + colour +
         "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
}

std::string diamondMark(double x, double y, double size, const char* colour) {
  // The corners lie size pixels above, right of, below and left of (x, y).
  return "<path d=\"M" + number(x) + "," + number(y - size) + "L" + number(x + size) + "," +
         number(y) + "L" + number(x) + "," + number(y + size) + "L" + number(x - size) + "," +
         number(y) + "Z\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"/>\n";
}

std::string circleMark(double x, double y, double r, const std::string& style) {
  return "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(r) + "\" " +
         style + "/>\n";
}

std::string squareMark(double x, double y, double half, const std::string& style) {
  return "<rect x=\"" + number(x - half) + "\" y=\"" + number(y - half) + "\" width=\"" +
         number(2.0 * half) + "\" height=\"" + number(2.0 * half) + "\" " + style + "/>\n";
}

const std::string kSuspectedStyle = "fill=\"" + std::string(kSuspectedColour) +
                                    "\" fill-opacity=\"0.2\" stroke=\"" + kSuspectedColour +
                                    "\" stroke-width=\"2.5\"";
const std::string kImportantStyle =
    "fill=\"" + std::string(kImportantColour) + "\" stroke=\"#ffffff\" stroke-width=\"1\"";
const std::string kStartStyle =
    "fill=\"" + std::string(kStartColour) + "\" stroke=\"#ffffff\" stroke-width=\"2\"";
const std::string kEndStyle =
    "fill=\"" + std::string(kEndColour) + "\" stroke=\"#ffffff\" stroke-width=\"2\"";

// An arrowhead with its tip at (x, y), pointing along (dx, dy) (pixels, unit length).
std::string arrowHead(double x, double y, double dx, double dy, const char* colour) {
  const double length = 8.0;
  const double halfWidth = 4.5;
  // The base sits 8 px back from the tip along the direction. The two wings lie on the
  // perpendicular (-dy, dx), 4.5 px to either side, so (dx, dy) must have unit length or the head
  // is distorted.
  const double baseX = x - dx * length;
  const double baseY = y - dy * length;
  return "<path d=\"M" + number(x) + "," + number(y) + "L" + number(baseX - dy * halfWidth) + "," +
         number(baseY + dx * halfWidth) + "L" + number(baseX + dy * halfWidth) + "," +
         number(baseY - dx * halfWidth) + "Z\" fill=\"" + colour + "\"/>\n";
}

// Arrowheads every kArrowSpacing pixels along the drawn trip, away from its ends.
std::string directionArrows(const std::vector<Vec2>& trip, const Projection& projection) {
  double total = 0.0;
  // The length is measured in metres and then scaled. The scale is the same in x and y, so this
  // equals the sum of the pixel segment lengths used below.
  for (size_t i = 1; i < trip.size(); ++i) total += distance(trip[i - 1], trip[i]);
  total *= projection.scale();
  std::string svg;
  double travelled = 0.0;
  double next = kArrowSpacing / 2.0;
  for (size_t i = 1; i < trip.size(); ++i) {
    const double ax = projection.x(trip[i - 1]);
    const double ay = projection.y(trip[i - 1]);
    const double dx = projection.x(trip[i]) - ax;
    const double dy = projection.y(trip[i]) - ay;
    const double length = std::hypot(dx, dy);
    // The first arrow is half a spacing from the start, and none comes within half a spacing of
    // the end. For a trip of 300 px, arrows fall at 55 and 165; 275 is past 300 - 55 and is
    // skipped. Segments of zero length are stepped over, so no arrow is drawn without a direction.
    while (length > 0.0 && next <= travelled + length && next < total - kArrowSpacing / 2.0) {
      // The fraction of this segment at which the next arrow falls.
      const double along = (next - travelled) / length;
      svg += arrowHead(ax + dx * along, ay + dy * along, dx / length, dy / length, kArrowColour);
      next += kArrowSpacing;
    }
    travelled += length;
  }
  return svg;
}

// The trip in pixels, and what the labels must avoid.
struct Scene {
  std::vector<Vec2> trip;  // metres
  Projection projection;
  LabelPlacer labels;

  // Fault, suspected and important indices come from outside the trip, so negative or too-large
  // indices are rejected here before trip is indexed.
  bool has(int64_t index) const { return index >= 0 && static_cast<uint64_t>(index) < trip.size(); }
  double x(int64_t index) const { return projection.x(trip[static_cast<size_t>(index)]); }
  double y(int64_t index) const { return projection.y(trip[static_cast<size_t>(index)]); }
  // Draws nothing; keeps labels off the mark.
  void occupy(int64_t index, double radius) {
    // Indices outside the trip are ignored. Each mark must be occupied before labelLayer runs, or
    // labels may cover it.
    if (has(index)) labels.addObstacle(boxAround(x(index), y(index), radius));
  }
};

struct StreetStyle {
  const char* colour;
  double width;  // pixels
  const char* name;
};

StreetStyle streetStyle(StreetClass streetClass) {
  switch (streetClass) {
    case StreetClass::MOTORWAY:
      return {kMotorwayColour, 4.5, "motorways"};
    case StreetClass::MAIN:
      return {kMainRoadColour, 3.2, "main roads"};
    case StreetClass::MINOR:
      // MINOR and any value not listed here get the residential style.
      break;
  }
  return {kRoadColour, 1.8, "residential streets"};
}

bool outside(const std::vector<Vec2>& points, const Projection& projection) {
  const Vec2 low = projection.visibleLow();
  const Vec2 high = projection.visibleHigh();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[i + 1];
    // Tests whether each segment's bounding box overlaps the visible rectangle. One overlapping
    // segment is enough to draw the street. A street with fewer than two points counts as outside.
    if (std::max(a.x, b.x) >= low.x && std::min(a.x, b.x) <= high.x &&
        std::max(a.y, b.y) >= low.y && std::min(a.y, b.y) <= high.y)
      return false;
  }
  return true;
}

// The grid's streets alike and wide; a real city's by class, thinner.
std::string roadsLayer(const MapStreets& streets, const Projection& projection) {
  std::string svg =
      "<g id=\"roads\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const Street& street : streets.streets) {
    if (outside(street.points, projection)) continue;
    const StreetStyle style = streetStyle(street.streetClass);
    // Without classes, every street is 9 metres wide at the map's scale, and never thinner than 2
    // px.
    const double width = streets.byClass ? style.width : std::max(2.0, 9.0 * projection.scale());
    svg += polyline(
        street.points, projection,
        "stroke=\"" + std::string(style.colour) + "\" stroke-width=\"" + number(width) + "\"");
  }
  return svg + "</g>\n";
}

std::string routeLayers(const MapLayers& layers, const sim::LocalFrame& frame, const Scene& scene) {
  std::string svg = "<g id=\"true-route\">\n";
  if (!layers.trueRoute.empty()) {
    std::vector<Vec2> path;
    // The true route is converted through the same frame as the trip, so the two line up.
    for (const sim::GeoPosition& p : layers.trueRoute) path.push_back(frame.toLocal(p));
    svg += polyline(path, scene.projection,
                    "stroke=\"" + std::string(kTrueRouteColour) +
                        "\" stroke-width=\"9\" stroke-opacity=\"0.5\" stroke-linejoin=\"round\" "
                        "stroke-linecap=\"round\"");
  }
  svg += "</g>\n<g id=\"final-route\">\n";
  // Each leg is its own polyline, so there are no connecting lines across gaps between legs.
  for (const std::vector<sim::GeoPosition>& leg : layers.finalRoute) {
    std::vector<Vec2> path;
    path.reserve(leg.size());
    for (const sim::GeoPosition& p : leg) path.push_back(frame.toLocal(p));
    svg += polyline(path, scene.projection,
                    "stroke=\"" + std::string(kRouteColour) +
                        "\" stroke-width=\"4\" stroke-opacity=\"0.85\" stroke-linejoin=\"round\"");
  }
  svg += "</g>\n<g id=\"trip\">\n";
  // The thin trip line and then its arrows are drawn over both routes, so they stay visible.
  svg += polyline(
      scene.trip, scene.projection,
      "stroke=\"" + std::string(kTripColour) + "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"");
  svg += "</g>\n<g id=\"direction\">\n" + directionArrows(scene.trip, scene.projection);
  return svg + "</g>\n";
}

std::string suspectedLayer(const MapLayers& layers, Scene& scene) {
  std::string svg = "<g id=\"suspected\">\n";
  for (const sim::SuspectedPlace& place : layers.suspectedPlaces) {
    if (!scene.has(place.middleIndex)) continue;
    svg += circleMark(scene.x(place.middleIndex), scene.y(place.middleIndex), kSuspectedRadius,
                      kSuspectedStyle);
    // The suspected circle is the largest mark, and it is drawn first so that the smaller marks
    // appear on top of it.
    scene.occupy(place.middleIndex, kSuspectedRadius);
  }
  return svg + "</g>\n";
}

std::string importantLayer(const MapLayers& layers, Scene& scene) {
  std::string svg = "<g id=\"important\">\n";
  for (int64_t index : layers.importantIndices) {
    if (!scene.has(index)) continue;
    svg += circleMark(scene.x(index), scene.y(index), kImportantRadius, kImportantStyle);
    scene.occupy(index, kImportantRadius);
  }
  return svg + "</g>\n";
}

// A diamond where each fault begins, a dot on each further point it displaced.
std::string faultLayer(const MapLayers& layers, Scene& scene) {
  std::string svg = "<g id=\"glitches\">\n";
  for (const MapFault& fault : layers.faults) {
    for (size_t k = 0; k < fault.indices.size(); ++k) {
      const auto index = static_cast<int64_t>(fault.indices[k]);
      if (!scene.has(index)) continue;
      // Only a fault's first point gets a diamond and becomes an obstacle. The small dots on its
      // further points may be covered by labels.
      if (k == 0) {
        svg += diamondMark(scene.x(index), scene.y(index), kGlitchRadius, kGlitchColour);
        scene.occupy(index, kGlitchRadius);
      } else {
        svg += circleMark(scene.x(index), scene.y(index), 2.2,
                          "fill=\"" + std::string(kGlitchColour) + "\"");
      }
    }
  }
  return svg + "</g>\n";
}

std::string removedLayer(const MapLayers& layers, Scene& scene) {
  std::string svg = "<g id=\"removed\">\n";
  for (int64_t index : layers.removedIndices) {
    if (!scene.has(index)) continue;
    svg += crossMark(scene.x(index), scene.y(index), kRemovedRadius, kRemovedColour);
    scene.occupy(index, kRemovedRadius);
  }
  return svg + "</g>\n";
}

std::string endsLayer(Scene& scene) {
  std::string svg = "<g id=\"ends\">\n";
  if (!scene.trip.empty()) {
    // For a one-point trip, index 0 is both the start and the end, and the square is drawn over
    // the circle.
    const auto last = static_cast<int64_t>(scene.trip.size() - 1);
    svg += circleMark(scene.x(0), scene.y(0), kEndRadius, kStartStyle);
    svg += squareMark(scene.x(last), scene.y(last), kEndRadius - 1.0, kEndStyle);
    scene.occupy(0, kEndRadius);
    scene.occupy(last, kEndRadius);
  }
  return svg + "</g>\n";
}

// Suspected places, important points, glitches, removed points, start and end,
// largest below; each mark is kept free of labels.
std::string markLayers(const MapLayers& layers, Scene& scene) {
  // The order sets the stacking, largest marks at the bottom, and also the order in which
  // obstacles are added.
  std::string svg = suspectedLayer(layers, scene);
  svg += importantLayer(layers, scene);
  svg += faultLayer(layers, scene);
  svg += removedLayer(layers, scene);
  return svg + endsLayer(scene);
}

std::string label(Scene& scene, double x, double y, double radius, const std::string& text,
                  const char* colour) {
  // When the placer moves the label away from its mark, a leader line runs from the mark's centre
  // to the nearest point of the label's box, found by clamping the centre into the box.
  const PlacedLabel placed = scene.labels.place(x, y, radius, text, kLabelFontSize);
  std::string svg;
  if (placed.away) {
    const double toX = std::clamp(x, placed.box.left, placed.box.right);
    const double toY = std::clamp(y, placed.box.top, placed.box.bottom);
    svg += "<line x1=\"" + number(x) + "\" y1=\"" + number(y) + "\" x2=\"" + number(toX) +
           "\" y2=\"" + number(toY) + "\" stroke=\"" + colour + "\" stroke-width=\"1\"/>\n";
  }
  return svg + "<text x=\"" + number(placed.x) + "\" y=\"" + number(placed.y) + "\" fill=\"" +
         colour + "\">" + escaped(text) + "</text>\n";
}

// "start", "end", and the trip index of every glitch and removed point, one
// label for each index.
std::string labelLayer(const MapLayers& layers, Scene& scene) {
  std::string svg = "<g id=\"labels\" font-size=\"" + number(kLabelFontSize) +
                    "\" font-weight=\"bold\" stroke=\"#ffffff\" stroke-width=\"3\" "
                    "paint-order=\"stroke\" stroke-linejoin=\"round\">\n";
  if (!scene.trip.empty()) {
    const auto last = static_cast<int64_t>(scene.trip.size() - 1);
    // The start and end labels are placed before any index label.
    svg += label(scene, scene.x(0), scene.y(0), kEndRadius, "start", kStartColour);
    svg += label(scene, scene.x(last), scene.y(last), kEndRadius, "end", kEndColour);
  }
  const std::set<int64_t> removed(layers.removedIndices.begin(), layers.removedIndices.end());
  std::set<int64_t> suspected;
  for (const sim::SuspectedPlace& place : layers.suspectedPlaces)
    suspected.insert(place.middleIndex);
  // Each fault is labelled where it begins, with its kind when it has one.
  std::map<int64_t, std::string> faultStarts;
  for (const MapFault& fault : layers.faults) {
    if (fault.indices.empty()) continue;
    const auto first = static_cast<int64_t>(fault.indices.front());
    faultStarts[first] =
        fault.name.empty() ? std::to_string(first) : fault.name + " " + std::to_string(first);
  }
  // Removed indices and fault starts together, sorted ascending, with an index found in both
  // labelled only once.
  std::set<int64_t> labelled = removed;
  for (const auto& start : faultStarts) labelled.insert(start.first);
  for (int64_t index : labelled) {
    if (!scene.has(index)) continue;
    const auto start = faultStarts.find(index);
    const bool isStart = start != faultStarts.end();
    // The label clears the largest mark drawn at that index: suspected first, then glitch, then
    // removed, matching how the marks nest.
    const double radius = suspected.count(index) > 0 ? kSuspectedRadius
                          : isStart                  ? kGlitchRadius
                                                     : kRemovedRadius;
    svg += label(scene, scene.x(index), scene.y(index), radius,
                 isStart ? start->second : std::to_string(index),
                 removed.count(index) > 0 ? kRemovedColour : kGlitchColour);
  }
  return svg + "</g>\n";
}

// The largest of 100, 200, 500, 1000... metres under a fifth of the map, at
// its bottom left.
std::string scaleBar(const Projection& projection, LabelPlacer& labels) {
  double barMetres = 100.0;
  for (double candidate : {200.0, 500.0, 1000.0, 2000.0, 5000.0}) {
    // The candidates rise, so the last one that fits wins. At 0.5 px/m on a 900 px map the limit
    // is 180 px: 200 m takes 100 px and fits, 500 m takes 250 px and does not, so the bar shows
    // 200 m. If none fits, it stays at 100 m.
    if (candidate * projection.scale() <= projection.width() / 5.0) barMetres = candidate;
  }
  const double barY = projection.top() + projection.height() - 12.0;
  const double barLength = barMetres * projection.scale();
  // Covers the bar's white backing so that labels keep off it.
  labels.addObstacle({10.0, barY - 24.0, barLength + 30.0, barY + 6.0});
  return "<g id=\"scale\"><rect x=\"10\" y=\"" + number(barY - 24.0) + "\" width=\"" +
         number(barLength + 20.0) + "\" height=\"30\" fill=\"#ffffff\" fill-opacity=\"0.8\"/>" +
         "<path d=\"M20," + number(barY - 4.0) + "V" + number(barY) + "H" +
         number(20.0 + barLength) + "V" + number(barY - 4.0) +
         "\" fill=\"none\" stroke=\"#333\" stroke-width=\"1.5\"/>" + "<text x=\"20\" y=\"" +
         number(barY - 7.0) + "\" font-size=\"12\" fill=\"#333\">" +
         (barMetres >= 1000.0 ? std::to_string(static_cast<int>(barMetres / 1000.0)) + " km"
                              : std::to_string(static_cast<int>(barMetres)) + " m") +
         "</text></g>\n";
}

// The text cut after commas into lines of at most `width` characters where
// it can be; further lines are indented.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(", ", start);
    // Each piece keeps its trailing ", ", so lines end with the comma and space. The last piece
    // runs to the end of the text.
    end = end == std::string::npos ? text.size() : end + 2;
    const std::string word = text.substr(start, end - start);
    // Breaks only between pieces, so a single piece longer than width stays on one over-long line.
    // The four-space indent counts toward the next line's width.
    if (!line.empty() && line.size() + word.size() > width) {
      lines.push_back(line);
      line = "    ";
    }
    line += word;
    start = end;
  }
  // Empty text gives no lines.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The legend's entries, one under the other: a symbol and its text.
class LegendEntries {
 public:
  LegendEntries(double x, double y) : x_(x), y_(y) {}

  void add(const std::string& symbol, const std::string& text) {
    // The symbol was built at the current y, and the text sits 34 px right of it with its baseline
    // 5 px lower. Callers must build the symbol from y() before calling add, because add then
    // moves down 26 px.
    svg_ += symbol + "<text x=\"" + number(x_ + 34.0) + "\" y=\"" + number(y_ + 5.0) + "\">" +
            escaped(text) + "</text>\n";
    y_ += 26.0;
  }
  // The summary lines, wrapped, after a gap.
  void addCaption(const std::vector<std::string>& lines) {
    // A 10 px gap above the caption, then 19 px for each wrapped line.
    y_ += 10.0;
    for (const std::string& text : lines) {
      for (const std::string& piece : wrapped(text, kCaptionCharacters)) {
        svg_ += "<text x=\"" + number(x_) + "\" y=\"" + number(y_) +
                "\" font-size=\"12.5\" fill=\"#444\">" + escaped(piece) + "</text>\n";
        y_ += 19.0;
      }
    }
  }
  std::string line(const char* colour, double strokeWidth, double opacity = 1.0) const {
    // A 24 px sample of a stroke at the current legend row.
    return "<line x1=\"" + number(x_) + "\" y1=\"" + number(y_) + "\" x2=\"" + number(x_ + 24.0) +
           "\" y2=\"" + number(y_) + "\" stroke=\"" + colour + "\" stroke-width=\"" +
           number(strokeWidth) + "\" stroke-opacity=\"" + number(opacity) + "\"/>";
  }
  double x() const { return x_; }
  double y() const { return y_; }
  const std::string& svg() const { return svg_; }

 private:
  double x_;
  double y_;
  std::string svg_;
};

void addStreetEntries(const MapStreets* streets, LegendEntries& legend) {
  // Without streets there is no road entry at all.
  if (streets != nullptr && streets->byClass) {
    for (StreetClass c : {StreetClass::MOTORWAY, StreetClass::MAIN, StreetClass::MINOR}) {
      const StreetStyle style = streetStyle(c);
      // Each sample is 1 px wider than the street drawn on the map.
      legend.add(legend.line(style.colour, style.width + 1.0), style.name);
    }
  } else if (streets != nullptr) {
    legend.add(legend.line(kRoadColour, 7.0), "roads");
  }
}

void addTripEntries(const MapLayers& layers, LegendEntries& legend) {
  const double x = legend.x();
  legend.add(legend.line(kTripColour, 2.0),
             "recorded trip (" + std::to_string(layers.trip.size()) + " points)");
  legend.add(arrowHead(x + 16.0, legend.y(), 1.0, 0.0, kArrowColour), "direction of travel");
  legend.add(circleMark(x + 12.0, legend.y(), kEndRadius, kStartStyle), "start");
  legend.add(squareMark(x + 12.0, legend.y(), kEndRadius - 1.0, kEndStyle), "end");
  if (!layers.trueRoute.empty()) {
    legend.add(legend.line(kTrueRouteColour, 9.0, 0.5), "road actually driven");
  }
  if (!layers.finalRoute.empty())
    legend.add(legend.line(kRouteColour, 4.0), "road route after refinement");
}

void addPointEntries(const MapLayers& layers, LegendEntries& legend) {
  const double x = legend.x();
  legend.add(circleMark(x + 12.0, legend.y(), kImportantRadius, kImportantStyle),
             "important point (" + std::to_string(layers.importantIndices.size()) + ")");
  legend.add(circleMark(x + 12.0, legend.y(), 10.0, kSuspectedStyle),
             "suspected place (" + std::to_string(layers.suspectedPlaces.size()) + ")");
  legend.add(crossMark(x + 12.0, legend.y(), kRemovedRadius, kRemovedColour),
             "removed point, trip index (" + std::to_string(layers.removedIndices.size()) + ")");
}

void addFaultEntries(const MapLayers& layers, LegendEntries& legend) {
  const double x = legend.x();
  const bool named = std::any_of(layers.faults.begin(), layers.faults.end(),
                                 [](const MapFault& f) { return !f.name.empty(); });
  // Named faults are described by kind and first index; with no names, each fault is shown only as
  // a simulated glitch at an index.
  if (!layers.faults.empty() && named) {
    legend.add(diamondMark(x + 12.0, legend.y(), 10.0, kGlitchColour),
               "GPS fault, kind and first index (" + std::to_string(layers.faults.size()) + ")");
    legend.add(circleMark(x + 12.0, legend.y(), 2.2, "fill=\"" + std::string(kGlitchColour) + "\""),
               "further points it displaced (" +
                   std::to_string(layers.glitchIndices.size() - layers.faults.size()) + ")");
  } else if (!layers.faults.empty()) {
    legend.add(diamondMark(x + 12.0, legend.y(), 10.0, kGlitchColour),
               "simulated glitch, trip index (" + std::to_string(layers.faults.size()) + ")");
  }
}

// The legend beside the map; `bottom` is set to where it ends.
std::string legend(const MapLayers& layers, const MapStreets* streets, const SvgCaption& caption,
                   double left, double& bottom) {
  // The legend starts 20 px right of the map's right edge and 24 px below the header.
  LegendEntries entries(left + 20.0, kHeaderHeight + 24.0);
  addStreetEntries(streets, entries);
  addTripEntries(layers, entries);
  addPointEntries(layers, entries);
  addFaultEntries(layers, entries);
  entries.addCaption(caption.lines);
  // The caller uses this to make the document tall enough for the whole legend.
  bottom = entries.y();
  return "<g id=\"legend\" font-size=\"14\" fill=\"#222\">\n" + entries.svg() + "</g>\n";
}

// The data's attribution at the map's bottom right.
std::string attributionText(const MapStreets* streets, const Projection& projection,
                            LabelPlacer& labels) {
  if (streets == nullptr || streets->attribution.empty()) return "";
  const double right = projection.width() - 6.0;
  const double baseline = projection.top() + projection.height() - 6.0;
  // The text's width is estimated at 6.5 px per byte of the attribution. The obstacle and backing
  // rectangle follow that estimate, not the rendered text.
  const double width = 6.5 * static_cast<double>(streets->attribution.size());
  labels.addObstacle({right - width, baseline - 14.0, right, baseline + 4.0});
  return "<g id=\"attribution\"><rect x=\"" + number(right - width - 4.0) + "\" y=\"" +
         number(baseline - 14.0) + "\" width=\"" + number(width + 8.0) +
         "\" height=\"19\" fill=\"#ffffff\" fill-opacity=\"0.85\"/><text x=\"" + number(right) +
         "\" y=\"" + number(baseline) + "\" font-size=\"11.5\" fill=\"#333\" text-anchor=\"end\">" +
         escaped(streets->attribution) + "</text></g>\n";
}

// The document's head: its size, the map's clip and background, the title.
std::string documentHead(double width, double height, const Projection& projection,
                         const std::string& title) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
         number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
         "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n";
  svg += "<title>" + escaped(title) + "</title>\n";
  // mapSvg's clip-path url(#map) refers to this clip, which cuts roads, routes and marks off at
  // the map's edge.
  svg += "<defs><clipPath id=\"map\"><rect x=\"0\" y=\"" + number(kHeaderHeight) + "\" width=\"" +
         number(projection.width()) + "\" height=\"" + number(projection.height()) +
         "\"/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += "<rect x=\"0\" y=\"" + number(kHeaderHeight) + "\" width=\"" + number(projection.width()) +
         "\" height=\"" + number(projection.height()) + "\" fill=\"#f6f4ee\"/>\n";
  svg += "<text x=\"16\" y=\"29\" font-size=\"" + number(kTitleFontSize) +
         "\" font-weight=\"bold\" fill=\"#222\">" + escaped(title) + "</text>\n";
  return svg;
}

}  // namespace

std::string mapSvg(const MapLayers& layers, const MapStreets* streets, const SvgCaption& caption) {
  // With streets, the trip uses their frame so that it lines up with the roads. Otherwise the
  // first trip point is the origin, and an empty trip uses (0, 0).
  const sim::LocalFrame frame = streets != nullptr ? streets->frame
                                : layers.trip.empty()
                                    ? sim::LocalFrame(0.0, 0.0)
                                    : sim::LocalFrame(layers.trip[0].lat, layers.trip[0].lng);
  std::vector<Vec2> trip;
  for (const razazozovu::RoadEventPoint& p : layers.trip)
    trip.push_back(frame.toLocal({p.lat, p.lng}));
  const std::pair<Vec2, Vec2> shown = visibleArea(trip, streets);
  const Projection projection(shown.first, shown.second, kHeaderHeight);
  // Scene keeps its own copies of the trip and the projection, and its label placer is confined to
  // the map area.
  Scene scene{trip, projection, LabelPlacer(projection.area())};

  std::string map = "<g clip-path=\"url(#map)\">\n";
  if (streets != nullptr) map += roadsLayer(*streets, projection);
  map += routeLayers(layers, frame, scene);
  map += markLayers(layers, scene);
  // The scale bar, the attribution and the labels are outside the clip group, so labels are not
  // cut at the map's edge. The two obstacles are added before labelLayer so that labels avoid
  // them.
  map += "</g>\n" + scaleBar(projection, scene.labels) +
         attributionText(streets, projection, scene.labels) + labelLayer(layers, scene);
  double legendBottom = 0.0;
  const std::string legendText = legend(layers, streets, caption, projection.width(), legendBottom);

  const double titleWidth =
      32.0 + 0.62 * kTitleFontSize * static_cast<double>(caption.title.size());
  const double width = std::max(projection.width() + kLegendWidth, titleWidth);
  // The document is as tall as the taller of the map below the header and the legend with 10 px to
  // spare.
  const double height = std::max(kHeaderHeight + projection.height(), legendBottom + 10.0);
  return documentHead(width, height, projection, caption.title) + map + legendText + "</svg>\n";
}

}  // namespace trippost

#include "spanning/GreedySpanningPointsAlgorithm.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geo/DistanceEarth.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/LocalMaximum.hpp"
#include "spanning/SpanningPointTerms.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

// Where a trip's edge zones end, found from both ends without counting every
// candidate.
struct EdgeZones {
  bool enoughCandidates = false;  // at least 2E candidates, and at least one
  // Positions from middleBegin up to, not including, middleEnd hold every
  // candidate outside the edge zones.
  size_t middleBegin = 0;
  size_t middleEnd = 0;
  // Position of the E-th candidate from the end, the last one outside the
  // tail edge zone (which takes the E - 1 after it); the trip's size when E
  // is 0 (no tail edge zone).
  size_t tailStart = 0;
};

EdgeZones findEdgeZones(const std::vector<RoadEventPoint>& points, size_t edge) {
  EdgeZones zones;
  const size_t pointCount = points.size();
  size_t position = 0;
  if (edge == 0) {
    while (position < pointCount && !spanning::isValidPoint(points[position])) ++position;
    if (position == pointCount) return zones;  // no candidate
    zones.middleBegin = position;
    zones.middleEnd = pointCount;
    zones.tailStart = pointCount;
    zones.enoughCandidates = true;
    return zones;
  }
  size_t found = 0;
  for (; position < pointCount && found < edge; ++position) {
    if (spanning::isValidPoint(points[position])) ++found;
  }
  if (found < edge) return zones;
  zones.middleBegin = position;  // just after the E-th candidate
  // At least 2E candidates when E of them follow the head edge zone.
  found = 0;
  size_t back = pointCount;
  while (back > zones.middleBegin && found < edge) {
    --back;
    if (spanning::isValidPoint(points[back])) ++found;
  }
  if (found < edge) return zones;
  zones.tailStart = back;
  zones.middleEnd = back + 1;
  zones.enoughCandidates = true;
  return zones;
}

// Sorts a trip's points into the selection's layers, one point at a time in
// trip order (every position must be shown, invalid points included). The
// walk's whole state is this small object, so a copy taken at some position
// resumes the walk from there.
class LayerSorter {
 public:
  enum class Layer { NONE, EDGE, CORNERING, SPACING };

  // edge: E; tailStart: as in EdgeZones; corneringLookBack: K, the trip
  // points looked at before a candidate.
  LayerSorter(size_t edge, size_t tailStart, int32_t corneringLookBack)
      : edge_(edge),
        tailStart_(tailStart),
        lookBack_(corneringLookBack > 0 ? static_cast<size_t>(corneringLookBack) : 0) {}

  Layer layerOf(const RoadEventPoint& point, size_t position) {
    Layer layer = Layer::NONE;
    if (spanning::isValidPoint(point)) {
      // The head edge zone takes the first E candidates, the tail edge zone
      // the E - 1 after tailStart; the cornering layer looks at those
      // strictly between them, leaving out the (E+1)-th and tailStart.
      if (candidate_ < edge_ || position > tailStart_) {
        layer = Layer::EDGE;
      } else if (candidate_ > edge_ && position < tailStart_ && followsCornering(position)) {
        layer = Layer::CORNERING;
      } else {
        layer = Layer::SPACING;
      }
      ++candidate_;
    }
    if (point.mtype == PointType::CORNERING) {
      anyCornering_ = true;
      lastCornering_ = position;
    }
    return layer;
  }

 private:
  // Whether one of the K trip points before position is a CORNERING point.
  // The look-back never reaches before the trip's first point.
  bool followsCornering(size_t position) const {
    return anyCornering_ && position - lastCornering_ <= lookBack_;
  }

  size_t edge_;
  size_t tailStart_;
  size_t lookBack_;
  size_t candidate_ = 0;       // candidates seen so far
  bool anyCornering_ = false;  // a CORNERING point was seen
  size_t lastCornering_ = 0;   // position of the last one
};

// Spacing candidates between two resume points of the walk.
constexpr size_t kResumeInterval = 256;

// A place to resume the walk: the sorter as it was just before the spacing
// candidate numbered k * kResumeInterval, which stands at position.
struct ResumePoint {
  LayerSorter sorter;
  size_t position;
};

// The one walk over the whole trip, and what it finds.
struct LayerPlan {
  // Edge and cornering points, ascending: the E head edge points, then the
  // cornering points, then the tail edge points.
  std::vector<size_t> layeredPositions;
  size_t corneringCount = 0;
  // The spacing layer's choice: trip positions, ascending; a candidate chosen
  // twice appears twice in a row.
  std::vector<size_t> spacingPositions;
};

// Positions of the trip's first and last valid points; the trip has one.
std::pair<size_t, size_t> validEnds(const std::vector<RoadEventPoint>& points) {
  size_t first = 0;
  while (!spanning::isValidPoint(points[first])) ++first;
  size_t last = points.size() - 1;
  while (!spanning::isValidPoint(points[last])) --last;
  return {first, last};
}

// Where each cornering point lies along the trip, and the trip's length:
// great-circle steps from the first valid point through the cornering points
// (ascending positions) to the last valid point. When that length is not a
// positive number (every point at one place, or coordinates that are not
// numbers), the points' ranks stand in for it.
std::vector<double> placesAlongTrip(const std::vector<RoadEventPoint>& points,
                                    const std::vector<size_t>& cornering, double& length) {
  const auto [first, last] = validEnds(points);
  std::vector<double> places;
  places.reserve(cornering.size());
  size_t previous = first;
  length = 0.0;
  for (size_t position : cornering) {
    length += GreedySpanningPointsAlgorithm::getDistance(points[previous], points[position]);
    places.push_back(length);
    previous = position;
  }
  length += GreedySpanningPointsAlgorithm::getDistance(points[previous], points[last]);
  if (std::isfinite(length) && length > 0.0) return places;
  for (size_t k = 0; k < places.size(); ++k) places[k] = static_cast<double>(k + 1);
  length = static_cast<double>(places.size() + 1);
  return places;
}

// At most budget of the cornering points (ascending positions), spread along
// the trip: for each of budget places evenly spaced along its length (the
// middles of budget equal stretches), the cornering point nearest to it, the
// earliest of those equally near. A point nearest to several places is kept
// once.
std::vector<size_t> spreadCornering(const std::vector<RoadEventPoint>& points,
                                    const std::vector<size_t>& cornering, size_t budget) {
  std::vector<size_t> kept;
  if (budget == 0) return kept;
  double length = 0.0;
  const std::vector<double> places = placesAlongTrip(points, cornering, length);
  const double stretch = length / static_cast<double>(budget);
  size_t after = 0;      // the first point at or beyond the target
  size_t runBefore = 0;  // the first point of the run of equal places just before it
  for (size_t j = 0; j < budget; ++j) {
    const double target = (static_cast<double>(j) + 0.5) * stretch;
    for (; after < places.size() && places[after] < target; ++after) {
      if (after == 0 || places[after] != places[after - 1]) runBefore = after;
    }
    size_t nearest = after;
    if (after == places.size() ||
        (after > 0 && target - places[after - 1] <= places[after] - target)) {
      nearest = runBefore;
    }
    if (kept.empty() || kept.back() != cornering[nearest]) kept.push_back(cornering[nearest]);
  }
  return kept;
}

// The cornering layer in the room the edge zones leave of the bound: every
// cornering point when they fit, otherwise a spread of them (the others are
// dropped from plan.layeredPositions). Returns how many it keeps.
int64_t keepCornering(const std::vector<RoadEventPoint>& points, size_t edge, int64_t room,
                      LayerPlan& plan) {
  const size_t count = plan.corneringCount;
  if (count == 0 || static_cast<int64_t>(count) <= room) return static_cast<int64_t>(count);
  std::vector<size_t>& layered = plan.layeredPositions;
  const auto begin = layered.begin() + static_cast<std::ptrdiff_t>(edge);
  const auto end = begin + static_cast<std::ptrdiff_t>(count);
  const std::vector<size_t> kept = spreadCornering(points, std::vector<size_t>(begin, end),
                                                   room > 0 ? static_cast<size_t>(room) : 0);
  const auto keptEnd = std::copy(kept.begin(), kept.end(), begin);
  layered.erase(keptEnd, end);
  plan.corneringCount = kept.size();
  return static_cast<int64_t>(kept.size());
}

// Finds the trip positions of the spacing candidates numbered (from 0, in trip
// order) as chosen, which ascend, walking only from the nearest resume point.
std::vector<size_t> spacingPositionsOf(const std::vector<RoadEventPoint>& points,
                                       const std::vector<ResumePoint>& resumePoints,
                                       const std::vector<size_t>& chosen) {
  std::vector<size_t> positions;
  positions.reserve(chosen.size());
  if (chosen.empty()) return positions;
  LayerSorter sorter = resumePoints.front().sorter;
  size_t position = resumePoints.front().position;
  size_t number = 0;  // of the next spacing candidate at position or after it
  for (size_t k = 0; k < chosen.size(); ++k) {
    const size_t wanted = chosen[k];
    if (k > 0 && wanted == chosen[k - 1]) {
      positions.push_back(positions.back());  // chosen twice
      continue;
    }
    const size_t block = wanted / kResumeInterval;
    if (block < resumePoints.size() && block * kResumeInterval > number) {
      sorter = resumePoints[block].sorter;
      position = resumePoints[block].position;
      number = block * kResumeInterval;
    }
    // The first pass numbered the same walk, so wanted is met before the end.
    for (; position < points.size(); ++position) {
      if (sorter.layerOf(points[position], position) == LayerSorter::Layer::SPACING &&
          number++ == wanted) {
        break;
      }
    }
    if (position == points.size()) break;
    positions.push_back(position++);
  }
  return positions;
}

// The gaps between consecutive spacing candidates, walking from the first
// one (resume point 0): gaps[i] is the great-circle distance from candidate
// i - 1 to candidate i, gaps[0] is 0, except that gaps[1] runs from the trip's
// first point. Each candidate's angles and cosine are worked out once.
// pathLength: the sum of the distances between consecutive candidates.
std::vector<double> spacingGaps(const std::vector<RoadEventPoint>& points, const ResumePoint& first,
                                size_t count, double& pathLength) {
  std::vector<double> gaps;
  gaps.reserve(count);
  pathLength = 0.0;
  LayerSorter sorter = first.sorter;
  GreatCirclePosition previous{};
  for (size_t position = first.position; gaps.size() < count; ++position) {
    const RoadEventPoint& point = points[position];
    if (sorter.layerOf(point, position) != LayerSorter::Layer::SPACING) continue;
    const GreatCirclePosition current = greatCirclePosition(point.lat, point.lng);
    double gap = 0.0;
    if (!gaps.empty()) {
      gap = distanceEarth(previous, current);
      pathLength += gap;
      // The first gap runs from the trip's first point, so it includes the
      // head edge zone's stretch.
      if (gaps.size() == 1 && first.position != 0) {
        gap = distanceEarth(greatCirclePosition(points[0].lat, points[0].lng), current);
      }
    }
    gaps.push_back(gap);
    previous = current;
  }
  return gaps;
}

// Sorts the trip into layers and runs the spacing layer. remaining is R, the
// bound less 2E; the edge zones hold 2E - 1 points (none for E = 0), and the
// cornering layer has the room they leave, the spacing layer what is left of R.
// The gaps of the spacing candidates are measured only when that layer runs.
LayerPlan planLayers(const std::vector<RoadEventPoint>& points, const EdgeZones& zones, size_t edge,
                     int32_t lookBack, int64_t remaining) {
  LayerPlan plan;
  std::vector<ResumePoint> resumePoints;
  size_t spacingCount = 0;
  LayerSorter sorter(edge, zones.tailStart, lookBack);
  LayerSorter before = sorter;  // kept only while the next resume point is sought
  for (size_t position = 0; position < points.size(); ++position) {
    if (spacingCount % kResumeInterval == 0) before = sorter;
    switch (sorter.layerOf(points[position], position)) {
      case LayerSorter::Layer::EDGE:
        plan.layeredPositions.push_back(position);
        break;
      case LayerSorter::Layer::CORNERING:
        plan.layeredPositions.push_back(position);
        ++plan.corneringCount;
        break;
      case LayerSorter::Layer::SPACING:
        if (spacingCount % kResumeInterval == 0) resumePoints.push_back({before, position});
        ++spacingCount;
        break;
      case LayerSorter::Layer::NONE:
        break;
    }
  }

  const int64_t room = remaining + (edge > 0 ? 1 : 0);
  remaining -= keepCornering(points, edge, room, plan);
  if (remaining <= 0 || spacingCount < 2) return plan;
  double pathLength = 0.0;
  const std::vector<double> gaps =
      spacingGaps(points, resumePoints.front(), spacingCount, pathLength);
  std::vector<size_t> chosen;
  chosen.reserve(
      static_cast<size_t>(std::min<int64_t>(remaining, static_cast<int64_t>(gaps.size()))));
  const double step = pathLength / static_cast<double>(remaining);
  double covered = 0.0;
  for (size_t i = 1; i < gaps.size(); ++i) {
    const double gap = gaps[i];
    double reached = covered + gap;
    if (reached > step) {
      --remaining;
      if (std::fabs(step - covered) < std::fabs(step - reached)) {
        chosen.push_back(i - 1);
        reached = gap;
      } else {
        chosen.push_back(i);
        reached = 0.0;
      }
      if (remaining == 0) break;
    }
    covered = reached;
  }
  plan.spacingPositions = spacingPositionsOf(points, resumePoints, chosen);
  return plan;
}

}  // namespace

GreedySpanningPointsAlgorithm::GreedySpanningPointsAlgorithm(int32_t pointsPerRequest,
                                                             int32_t requestCount)
    : maxPointsCount(numeric::saturatingMultiply(pointsPerRequest, requestCount)),
      pointsInRequest(pointsPerRequest),
      maxRequestCount(requestCount) {}

std::vector<IndexPoint> GreedySpanningPointsAlgorithm::getSpanningPoints(
    const std::vector<RoadEventPoint>& points) {
  // No request can carry a point: the bound is 0. Otherwise it is at least 1.
  if (pointsInRequest <= 0 || maxRequestCount <= 0) return {};
  const size_t bound = static_cast<size_t>(getLocalMaximum(maxPointsCount));
  const int32_t edgeSetting = TripDirectionSettings::getEdgePriorityPointsCount();
  const size_t settingEdge = edgeSetting > 0 ? static_cast<size_t>(edgeSetting) : 0;
  // The simple selection for a trip that fits its requests, a negative edge
  // count or fewer than 2E candidates, as long as it fits the bound.
  const bool reduce = points.size() > static_cast<size_t>(maxPointsCount) && edgeSetting >= 0;
  EdgeZones zones = reduce ? findEdgeZones(points, settingEdge) : EdgeZones{};
  if (!zones.enoughCandidates) {
    std::vector<IndexPoint> simple = SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
    if (simple.size() <= bound) return simple;
  }
  // The edge zones take at most the bound: E head and E - 1 tail points. The
  // simple selection did not fit, or the zones were found for E: either way
  // there are at least 2E candidates for the edge count used.
  const size_t edge = std::min(settingEdge, (bound + 1) / 2);
  if (edge != settingEdge || !zones.enoughCandidates) zones = findEdgeZones(points, edge);
  const int32_t lookBack = TripDirectionSettings::getCorneringPointCount();
  const int64_t remaining = static_cast<int64_t>(bound) - 2 * static_cast<int64_t>(edge);

  const LayerPlan plan = planLayers(points, zones, edge, lookBack, remaining);

  // The layers' points merged in index order (the two lists never share a
  // position). IndexPoints are made only for these, into a list of exactly
  // their number.
  const std::vector<size_t>& layered = plan.layeredPositions;
  const std::vector<size_t>& spacing = plan.spacingPositions;
  std::vector<IndexPoint> selected;
  selected.reserve(layered.size() + spacing.size());
  size_t nextLayered = 0;
  for (size_t nextSpacing = 0; nextSpacing <= spacing.size(); ++nextSpacing) {
    const size_t until = nextSpacing < spacing.size() ? spacing[nextSpacing] : points.size();
    for (; nextLayered < layered.size() && layered[nextLayered] < until; ++nextLayered) {
      const size_t position = layered[nextLayered];
      selected.emplace_back(points[position], static_cast<uint32_t>(position));
    }
    if (nextSpacing == spacing.size()) break;
    if (nextSpacing > 0 && spacing[nextSpacing - 1] == until) {
      selected.push_back(selected.back());  // chosen twice: the same point again
    } else {
      selected.emplace_back(points[until], static_cast<uint32_t>(until));
    }
  }
  return selected;
}

int32_t GreedySpanningPointsAlgorithm::getLocalMaximum(int32_t n) const {
  return spanning::localMaximum(n, pointsInRequest, maxRequestCount);
}

double GreedySpanningPointsAlgorithm::getDistance(const RoadEventPoint& a,
                                                  const RoadEventPoint& b) {
  return distanceEarth(a.lat, a.lng, b.lat, b.lng);
}

double GreedySpanningPointsAlgorithm::getDistance(int32_t start,
                                                  const std::vector<IndexPoint>& list) {
  if (start < 0) return 0.0;
  const size_t skipped = static_cast<size_t>(start);
  if (list.size() < 2 * skipped + 2) return 0.0;
  double total = 0.0;
  for (size_t k = skipped; k + 1 < list.size() - skipped; ++k) {
    total += getDistance(*list[k].point, *list[k + 1].point);
  }
  return total;
}

std::vector<RoadEventPoint> GreedySpanningPointsAlgorithm::getEdgePoints(
    const std::vector<RoadEventPoint>& points, size_t first, size_t last) const {
  std::vector<RoadEventPoint> edgePoints;
  const int32_t limit = TripDirectionSettings::getEdgePriorityPointsCount();
  const bool forward = first <= last;
  size_t position = first;
  for (int32_t visited = 0; visited < limit && position < points.size(); ++visited) {
    if (spanning::isValidPoint(points[position])) edgePoints.push_back(points[position]);
    if (position == last) break;
    position = forward ? position + 1 : position - 1;
  }
  return edgePoints;
}

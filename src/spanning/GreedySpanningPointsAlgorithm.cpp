#include "spanning/GreedySpanningPointsAlgorithm.hpp"

#include <algorithm>
#include <cmath>

#include "common/NumericConversion.hpp"
#include "geo/DistanceEarth.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/LocalMaximum.hpp"
#include "spanning/SpanningPointTerms.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

// A candidate left for the spacing layer: its trip position and the
// great-circle distance from the previous such candidate (0 for the first).
struct SpacingCandidate {
  size_t position;
  double gapFromPrevious;
};

bool byIndex(const IndexPoint& a, const IndexPoint& b) { return a.index < b.index; }

// Whether one of the maxLookBack trip points before position is a CORNERING
// point, given the position of the last CORNERING point before it (if any).
// The look-back never reaches before the trip's first point.
bool followsCornering(size_t position, bool anyCornering, size_t lastCornering,
                      int32_t maxLookBack) {
  return anyCornering && maxLookBack > 0 &&
         position - lastCornering <= static_cast<size_t>(maxLookBack);
}

}  // namespace

GreedySpanningPointsAlgorithm::GreedySpanningPointsAlgorithm(int32_t pointsPerRequest,
                                                             int32_t requestCount)
    : maxPointsCount(numeric::saturatingMultiply(pointsPerRequest, requestCount)),
      pointsInRequest(pointsPerRequest),
      maxRequestCount(requestCount) {}

std::vector<IndexPoint> GreedySpanningPointsAlgorithm::getSpanningPoints(
    const std::vector<RoadEventPoint>& points) {
  const size_t pointCount = points.size();
  // maxPointsCount is positive once both factors are.
  if (pointsInRequest <= 0 || maxRequestCount <= 0 ||
      pointCount <= static_cast<size_t>(maxPointsCount)) {
    return SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
  }
  const int32_t edgeSetting = TripDirectionSettings::getEdgePriorityPointsCount();
  if (edgeSetting < 0) return SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
  const size_t edge = static_cast<size_t>(edgeSetting);
  const size_t candidateCount =
      static_cast<size_t>(std::count_if(points.begin(), points.end(), spanning::isValidPoint));
  if (candidateCount == 0 || candidateCount < 2 * edge) {
    return SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
  }

  // Candidates are numbered in trip order. The head edge zone takes the first
  // E, the tail edge zone the E - 1 after lastMiddle; the cornering layer
  // looks at those strictly between E and candidateCount - E.
  const size_t lastMiddle = edge > 0 ? candidateCount - edge : candidateCount - 1;
  const size_t cornerEnd = candidateCount - edge;
  int64_t remaining =
      static_cast<int64_t>(getLocalMaximum(maxPointsCount)) - 2 * static_cast<int64_t>(edge);

  std::vector<IndexPoint> selected;
  std::vector<SpacingCandidate> spacing;
  spacing.reserve(lastMiddle - edge + 1);
  double pathLength = 0.0;
  bool anyCornering = false;
  size_t lastCornering = 0;
  size_t candidate = 0;
  for (size_t position = 0; position < pointCount; ++position) {
    const RoadEventPoint& point = points[position];
    if (spanning::isValidPoint(point)) {
      if (candidate < edge || candidate > lastMiddle) {
        selected.emplace_back(point, static_cast<uint32_t>(position));
      } else if (candidate > edge && candidate < cornerEnd &&
                 followsCornering(position, anyCornering, lastCornering,
                                  TripDirectionSettings::getCorneringPointCount())) {
        selected.emplace_back(point, static_cast<uint32_t>(position));
        --remaining;
      } else {
        double gap = 0.0;
        if (!spacing.empty()) {
          gap = getDistance(points[spacing.back().position], point);
          pathLength += gap;
        }
        spacing.push_back({position, gap});
      }
      ++candidate;
    }
    if (point.mtype == PointType::CORNERING) {
      anyCornering = true;
      lastCornering = position;
    }
  }

  // Edge and cornering points are in index order; so are the spacing points
  // appended below.
  const size_t layeredCount = selected.size();
  if (remaining > 0 && spacing.size() >= 2) {
    const double step = pathLength / static_cast<double>(remaining);
    double covered = 0.0;
    size_t lastChosen = spacing.size();
    for (size_t i = 1; i < spacing.size(); ++i) {
      // The first gap runs from the trip's first point, so it includes the
      // head edge zone's stretch.
      const double gap = i == 1 && spacing[0].position != 0
                             ? getDistance(points[0], points[spacing[1].position])
                             : spacing[i].gapFromPrevious;
      double reached = covered + gap;
      if (reached > step) {
        --remaining;
        size_t chosen = i;
        if (std::fabs(step - covered) < std::fabs(step - reached)) {
          chosen = i - 1;
          reached = gap;
        } else {
          reached = 0.0;
        }
        if (chosen == lastChosen) {
          selected.push_back(selected.back());  // the same point again
        } else {
          const size_t position = spacing[chosen].position;
          selected.emplace_back(points[position], static_cast<uint32_t>(position));
        }
        lastChosen = chosen;
        if (remaining == 0) break;
      }
      covered = reached;
    }
  }
  std::inplace_merge(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(layeredCount),
                     selected.end(), byIndex);
  return selected;
}

int32_t GreedySpanningPointsAlgorithm::getLocalMaximum(int32_t n) const {
  return spanning::localMaximum(n, pointsInRequest, maxRequestCount);
}

double GreedySpanningPointsAlgorithm::getDistance(const RoadEventPoint& a, const RoadEventPoint& b) {
  return distanceEarth(a.lat, a.lng, b.lat, b.lng);
}

double GreedySpanningPointsAlgorithm::getDistance(int32_t start, const std::vector<IndexPoint>& list) {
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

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

// Sorts a trip's points into the selection's layers, one point at a time in
// trip order (every position must be shown, invalid points included). Both
// passes of a call walk the trip with a sorter of their own, so they agree on
// every point.
class LayerSorter {
 public:
  enum class Layer { NONE, EDGE, CORNERING, SPACING };

  // edge: E; candidateCount: the trip's valid points (at least 2E);
  // corneringLookBack: K, the trip points looked at before a candidate.
  LayerSorter(size_t edge, size_t candidateCount, int32_t corneringLookBack)
      : edge_(edge),
        // The head edge zone takes the first E candidates, the tail edge zone
        // the E - 1 after lastMiddle; the cornering layer looks at those
        // strictly between E and candidateCount - E.
        lastMiddle_(edge > 0 ? candidateCount - edge : candidateCount - 1),
        cornerEnd_(candidateCount - edge),
        lookBack_(corneringLookBack > 0 ? static_cast<size_t>(corneringLookBack) : 0) {}

  Layer layerOf(const RoadEventPoint& point, size_t position) {
    Layer layer = Layer::NONE;
    if (spanning::isValidPoint(point)) {
      if (candidate_ < edge_ || candidate_ > lastMiddle_) {
        layer = Layer::EDGE;
      } else if (candidate_ > edge_ && candidate_ < cornerEnd_ && followsCornering(position)) {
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
  size_t lastMiddle_;
  size_t cornerEnd_;
  size_t lookBack_;
  size_t candidate_ = 0;       // candidates seen so far
  bool anyCornering_ = false;  // a CORNERING point was seen
  size_t lastCornering_ = 0;   // position of the last one
};

// What the first pass over a trip finds.
struct LayerPlan {
  size_t layeredCount = 0;  // edge and cornering points
  // The spacing candidates (numbered in trip order from 0) that the spacing
  // layer chooses, ascending; a candidate chosen twice appears twice in a row.
  std::vector<size_t> chosenSpacing;
};

// Sorts the trip into layers and runs the spacing layer. remaining is R after
// the edge zones.
LayerPlan planLayers(const std::vector<RoadEventPoint>& points, size_t edge, size_t candidateCount,
                     int32_t lookBack, int64_t remaining) {
  LayerPlan plan;
  // gaps[i] is the great-circle distance from spacing candidate i - 1 to
  // candidate i (gaps[0] is 0), so that each gap is computed once.
  std::vector<double> gaps;
  gaps.reserve(candidateCount - 2 * edge + 1);
  double pathLength = 0.0;
  size_t previousPosition = 0;
  size_t firstPosition = 0;
  size_t secondPosition = 0;
  LayerSorter sorter(edge, candidateCount, lookBack);
  for (size_t position = 0; position < points.size(); ++position) {
    switch (sorter.layerOf(points[position], position)) {
      case LayerSorter::Layer::EDGE:
        ++plan.layeredCount;
        break;
      case LayerSorter::Layer::CORNERING:
        ++plan.layeredCount;
        --remaining;
        break;
      case LayerSorter::Layer::SPACING: {
        double gap = 0.0;
        if (gaps.empty()) {
          firstPosition = position;
        } else {
          if (gaps.size() == 1) secondPosition = position;
          gap = GreedySpanningPointsAlgorithm::getDistance(points[previousPosition],
                                                           points[position]);
          pathLength += gap;
        }
        gaps.push_back(gap);
        previousPosition = position;
        break;
      }
      case LayerSorter::Layer::NONE:
        break;
    }
  }

  if (remaining <= 0 || gaps.size() < 2) return plan;
  std::vector<size_t>& chosen = plan.chosenSpacing;
  chosen.reserve(
      static_cast<size_t>(std::min<int64_t>(remaining, static_cast<int64_t>(gaps.size()))));
  const double step = pathLength / static_cast<double>(remaining);
  double covered = 0.0;
  for (size_t i = 1; i < gaps.size(); ++i) {
    // The first gap runs from the trip's first point, so it includes the head
    // edge zone's stretch.
    const double gap = i == 1 && firstPosition != 0 ? GreedySpanningPointsAlgorithm::getDistance(
                                                          points[0], points[secondPosition])
                                                    : gaps[i];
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
  const int32_t lookBack = TripDirectionSettings::getCorneringPointCount();
  const int64_t remaining =
      static_cast<int64_t>(getLocalMaximum(maxPointsCount)) - 2 * static_cast<int64_t>(edge);

  // First pass: sort the trip into layers, measure the spacing candidates and
  // choose among them.
  const LayerPlan plan = planLayers(points, edge, candidateCount, lookBack, remaining);
  const std::vector<size_t>& chosenSpacing = plan.chosenSpacing;

  // Second pass: every layer's points, already in index order. IndexPoints are
  // made only for these, into a list of exactly their number.
  std::vector<IndexPoint> selected;
  selected.reserve(plan.layeredCount + chosenSpacing.size());
  LayerSorter sorter(edge, candidateCount, lookBack);
  size_t spacingNumber = 0;
  size_t nextChosen = 0;
  for (size_t position = 0; position < pointCount; ++position) {
    const RoadEventPoint& point = points[position];
    switch (sorter.layerOf(point, position)) {
      case LayerSorter::Layer::EDGE:
      case LayerSorter::Layer::CORNERING:
        selected.emplace_back(point, static_cast<uint32_t>(position));
        break;
      case LayerSorter::Layer::SPACING:
        if (nextChosen < chosenSpacing.size() && chosenSpacing[nextChosen] == spacingNumber) {
          selected.emplace_back(point, static_cast<uint32_t>(position));
          ++nextChosen;
          // Chosen twice: the same point again.
          if (nextChosen < chosenSpacing.size() && chosenSpacing[nextChosen] == spacingNumber) {
            selected.push_back(selected.back());
            ++nextChosen;
          }
        }
        ++spacingNumber;
        break;
      case LayerSorter::Layer::NONE:
        break;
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

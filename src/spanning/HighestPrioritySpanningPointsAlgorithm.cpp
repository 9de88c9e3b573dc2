#include "spanning/HighestPrioritySpanningPointsAlgorithm.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "log/Log.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/LocalMaximum.hpp"
#include "spanning/SpanningPointTerms.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr int32_t kEventPriority = 2;
constexpr int32_t kCorneringPriority = 3;
constexpr int32_t kGpsFixPriority = 0;
// Added to the neighbour bonus by an invalid point of that type.
constexpr int32_t kInvalidCorneringBonus = 3;
constexpr int32_t kInvalidEventBonus = 2;
// The bonus grows only while it is below this (so it never exceeds 12).
constexpr int32_t kBonusGrowthLimit = 10;
// One priority step outweighs any speed below 1000 m/s in the key.
constexpr int64_t kPriorityKeyWeight = 1000;

// Whether position i of n lies in an edge zone: the first edge positions or
// the last edge - 1 positions.
bool isInEdgeZone(size_t i, size_t n, int32_t edge) {
  if (edge <= 0) return false;
  const auto width = static_cast<size_t>(edge);
  return i < width || (width <= n && i > n - width);
}

// Priority of a recorded point after bonus invalid points before it.
int32_t recordedPriority(PointType type, int32_t bonus, bool inEdgeZone) {
  switch (type) {
    case PointType::EVENT:
      return kEventPriority;
    case PointType::CORNERING:
      return kCorneringPriority + bonus;
    case PointType::GPS_FIX:
      break;
  }
  // GPS fixes, and any unnamed type, are plain samples.
  return bonus + (inEdgeZone ? 1 : 0);
}

int32_t invalidPointBonus(PointType type) {
  switch (type) {
    case PointType::EVENT:
      return kInvalidEventBonus;
    case PointType::CORNERING:
      return kInvalidCorneringBonus;
    case PointType::GPS_FIX:
      break;
  }
  return 0;
}

int32_t saturatingCount(size_t count) {
  constexpr int32_t MAX_COUNT = std::numeric_limits<int32_t>::max();
  return count < static_cast<size_t>(MAX_COUNT) ? static_cast<int32_t>(count) : MAX_COUNT;
}

// Binary heap in a vector, ordered so that greater(parent, child) never holds.
// Ties are settled by a fixed discipline, which decides which of several
// equal-key points are dropped:
//  - an inserted element rises while its parent is strictly greater;
//  - on removal the last element takes the top and sinks, choosing the right
//    child only when it is strictly smaller than the left, and passing every
//    child that is not greater than itself.
template <typename T, typename Greater>
void pushHeap(std::vector<T>& heap, T value, Greater greater) {
  size_t hole = heap.size();
  heap.push_back(std::move(value));
  T rising = std::move(heap[hole]);
  while (hole > 0) {
    const size_t parent = (hole - 1) / 2;
    if (!greater(heap[parent], rising)) break;
    heap[hole] = std::move(heap[parent]);
    hole = parent;
  }
  heap[hole] = std::move(rising);
}

// Sinks heap[0] within heap[0, length).
template <typename T, typename Greater>
void siftDown(std::vector<T>& heap, size_t length, Greater greater) {
  size_t hole = 0;
  T sinking = std::move(heap[0]);
  for (size_t child = 1; child < length; child = 2 * hole + 1) {
    if (child + 1 < length && greater(heap[child], heap[child + 1])) ++child;
    if (greater(heap[child], sinking)) break;
    heap[hole] = std::move(heap[child]);
    hole = child;
  }
  heap[hole] = std::move(sinking);
}

// Removes the top of a non-empty heap.
template <typename T, typename Greater>
void popHeap(std::vector<T>& heap, Greater greater) {
  if (heap.size() > 1) {
    std::swap(heap.front(), heap.back());
    siftDown(heap, heap.size() - 1, greater);
  }
  heap.pop_back();
}

// Locale-independent decimal list.
template <typename Int>
std::string joinDecimal(const std::vector<Int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

int32_t HighestPrioritySpanningPointsAlgorithm::PriorityComparator::key(const IndexPoint& x) {
  const auto weighted = static_cast<double>(kPriorityKeyWeight * x.priority);
  return numeric::truncateToInt32(x.latLng.speed + weighted);
}

bool HighestPrioritySpanningPointsAlgorithm::PriorityComparator::operator()(
    const IndexPoint& a, const IndexPoint& b) const {
  return key(a) > key(b);
}

HighestPrioritySpanningPointsAlgorithm::HighestPrioritySpanningPointsAlgorithm(
    int32_t pointsPerRequest, int32_t requestLimit)
    : pointsInRequest(pointsPerRequest), maxRequestCount(requestLimit) {
  if (pointsInRequest < 2) throw std::logic_error("points in request too small");
  if (maxRequestCount <= 0) throw std::logic_error("max request count too small");
}

std::vector<IndexPoint> HighestPrioritySpanningPointsAlgorithm::getSpanningPoints(
    const std::vector<RoadEventPoint>& points) {
  // pointsInRequest >= 2 since construction.
  if (static_cast<size_t>(pointsInRequest) < points.size()) {
    getPriorityPointsList(points);
    return getSpanningPointsLimitedCount();
  }
  return SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
}

void HighestPrioritySpanningPointsAlgorithm::getPriorityPointsList(
    const std::vector<RoadEventPoint>& points) {
  priorityPoints.clear();
  const size_t n = points.size();
  int32_t bonus = 0;
  for (size_t i = 0; i < n; ++i) {
    const RoadEventPoint& p = points[i];
    if (!spanning::isValidPoint(p)) {
      if (bonus < kBonusGrowthLimit) bonus += invalidPointBonus(p.mtype);
      continue;
    }
    // A repeat of the trip point just before, valid or not, adds nothing and
    // leaves the bonus to the next recorded point.
    if (i > 0 && spanning::isSamePosition(p, points[i - 1])) continue;
    const bool inEdgeZone = isInEdgeZone(i, n, TripDirectionSettings::getEdgePriorityPointsCount());
    IndexPoint recorded(p, static_cast<uint32_t>(i));
    recorded.priority = recordedPriority(p.mtype, bonus, inEdgeZone);
    priorityPoints.push_back(std::move(recorded));
    bonus = 0;
  }
  if (TripDirectionSettings::isDebugMode()) {
    std::vector<int32_t> priorities;
    priorities.reserve(priorityPoints.size());
    for (const IndexPoint& p : priorityPoints) priorities.push_back(p.priority);
    const std::string line = "Priorities: " + toString(priorities);
    Log::e("%s", line.c_str());
  }
}

std::vector<IndexPoint> HighestPrioritySpanningPointsAlgorithm::getSpanningPointsLimitedCount() {
  const size_t count = priorityPoints.size();
  const int32_t limit = getLocalMaximum(saturatingCount(count));
  // limit >= 2 for any point (pointsInRequest >= 2, maxRequestCount >= 1).
  if (limit > 0 && static_cast<size_t>(limit) < count) {
    const PriorityComparator greater;
    std::vector<IndexPoint> heap;
    heap.reserve(count);
    for (const IndexPoint& p : priorityPoints) pushHeap(heap, p, greater);

    // Trimmed lists keep limit - 1 points.
    const size_t removals = count - static_cast<size_t>(limit) + 1;
    std::vector<uint32_t> removed;
    removed.reserve(removals);
    for (size_t r = 0; r < removals; ++r) {
      removed.push_back(heap.front().index);
      popHeap(heap, greater);
    }
    std::sort(removed.begin(), removed.end());

    if (TripDirectionSettings::isDebugMode()) {
      const std::string line = "Priority indices to remove: " + toString(removed);
      Log::e("%s", line.c_str());
    }
    priorityPoints.erase(std::remove_if(priorityPoints.begin(), priorityPoints.end(),
                                        [&removed](const IndexPoint& p) {
                                          return std::binary_search(removed.begin(), removed.end(),
                                                                    p.index);
                                        }),
                         priorityPoints.end());
  }
  return priorityPoints;
}

int32_t HighestPrioritySpanningPointsAlgorithm::getPointPriority(const RoadEventPoint& point) {
  switch (point.mtype) {
    case PointType::EVENT:
      return kEventPriority;
    case PointType::CORNERING:
      return kCorneringPriority;
    case PointType::GPS_FIX:
      break;
  }
  return kGpsFixPriority;
}

int32_t HighestPrioritySpanningPointsAlgorithm::getPriorityByNeighbour(
    const RoadEventPoint& point) {
  switch (point.mtype) {
    case PointType::EVENT:
    case PointType::CORNERING:
      return 1;
    case PointType::GPS_FIX:
      return -1;
  }
  return 0;
}

int32_t HighestPrioritySpanningPointsAlgorithm::getLocalMaximum(int32_t n) const {
  return spanning::localMaximum(n, pointsInRequest, maxRequestCount);
}

std::string HighestPrioritySpanningPointsAlgorithm::toString(const std::vector<int32_t>& values) {
  return joinDecimal(values);
}

std::string HighestPrioritySpanningPointsAlgorithm::toString(const std::vector<uint32_t>& values) {
  return joinDecimal(values);
}

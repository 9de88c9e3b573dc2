// Fuzz target: the simple, divide, greedy and highest-priority spanning-point
// selections, called directly with any trip, any configuration and any
// settings between calls, plus their helper operations.
//
// Checks on every selection: each element names a valid trip point at its
// trip position and carries that point's values; the elements are in index
// order (strictly for all but the greedy selection, which may repeat a
// point); the greedy selection never holds more points than its requests
// carry (none when its configuration allows no request); the divide selection
// equals the simple one, and so does the greedy selection of a trip that fits
// its requests when the simple selection does; the highest-priority selection
// keeps its last ranked list and never selects more points than it ranked.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "FuzzSettings.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/DivideSpanningPointsAlgorithm.hpp"
#include "spanning/GreedySpanningPointsAlgorithm.hpp"
#include "spanning/HighestPrioritySpanningPointsAlgorithm.hpp"
#include "spanning/LocalMaximum.hpp"
#include "spanning/SimpleSpanningPointsAlgorithm.hpp"
#include "spanning/SpanningPointTerms.hpp"

using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr size_t kMaxPoints = 1500;

void checkSelection(const std::vector<IndexPoint>& selection,
                    const std::vector<RoadEventPoint>& points, bool strictlyAscending) {
  for (size_t k = 0; k < selection.size(); ++k) {
    const IndexPoint& element = selection[k];
    FUZZ_CHECK(element.index < points.size());
    const RoadEventPoint& point = points[element.index];
    FUZZ_CHECK(spanning::isValidPoint(point));
    FUZZ_CHECK(element.point != nullptr && fuzzcheck::samePoint(*element.point, point));
    FUZZ_CHECK(fuzzcheck::sameBits(element.latLng.lat, point.lat) &&
               fuzzcheck::sameBits(element.latLng.lng, point.lng) &&
               fuzzcheck::sameBits(element.latLng.speed, point.speed));
    FUZZ_CHECK(!element.kept);
    if (k > 0) {
      FUZZ_CHECK(strictlyAscending ? selection[k - 1].index < element.index
                                   : selection[k - 1].index <= element.index);
    }
  }
}

bool sameIndices(const std::vector<IndexPoint>& a, const std::vector<IndexPoint>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].index != b[k].index) return false;
  }
  return true;
}

// The most points the greedy selection may return: what its requests carry
// (less when the configuration's product saturates), none when its
// configuration allows no request.
size_t greedyBound(const GreedySpanningPointsAlgorithm& greedy) {
  const int64_t p = greedy.getPointsInRequest();
  const int64_t r = greedy.getMaxRequestCount();
  if (p <= 0 || r <= 0) return 0;
  const int64_t carried = 1 + r * (p - 1);
  const int64_t bound = greedy.getLocalMaximum(greedy.getMaxPointsCount());
  FUZZ_CHECK(bound >= 1 && bound <= carried);
  if (p * r <= std::numeric_limits<int32_t>::max()) FUZZ_CHECK(bound == carried);
  return static_cast<size_t>(bound);
}

size_t validCount(const std::vector<RoadEventPoint>& points) {
  size_t valid = 0;
  for (const RoadEventPoint& point : points) valid += spanning::isValidPoint(point) ? 1 : 0;
  return valid;
}

// The selections' helper operations with any arguments.
void helpers(FuzzInput& in, const std::vector<RoadEventPoint>& points,
             const GreedySpanningPointsAlgorithm& greedy,
             const std::vector<IndexPoint>& lastSelection) {
  switch (in.op(5)) {
    case 0: {
      const int32_t n = in.anyInt32();
      const int32_t result = spanning::localMaximum(n, in.anyInt32(), in.anyInt32());
      if (n <= 0) FUZZ_CHECK(result == 0);
      (void)greedy.getLocalMaximum(n);
      break;
    }
    case 1:
      (void)GreedySpanningPointsAlgorithm::getDistance(in.anyInt32(), lastSelection);
      (void)GreedySpanningPointsAlgorithm::getDistance(in.anyPoint(), in.anyPoint());
      break;
    case 2: {
      const size_t first = in.flag() ? in.count(points.size() + 2) : in.anyInt64();
      const size_t last = in.flag() ? in.count(points.size() + 2) : in.anyInt64();
      const std::vector<RoadEventPoint> edge = greedy.getEdgePoints(points, first, last);
      const int32_t edgeCount = TripDirectionSettings::getEdgePriorityPointsCount();
      FUZZ_CHECK(edge.size() <= static_cast<size_t>(edgeCount < 0 ? 0 : edgeCount));
      for (const RoadEventPoint& point : edge) FUZZ_CHECK(spanning::isValidPoint(point));
      break;
    }
    case 3: {
      const std::vector<int32_t> values = in.list<int32_t>(32, [&] { return in.anyInt32(); });
      const std::string text = HighestPrioritySpanningPointsAlgorithm::toString(values);
      FUZZ_CHECK(values.empty() == text.empty());
      std::vector<uint32_t> unsignedValues;
      for (int32_t value : values) unsignedValues.push_back(static_cast<uint32_t>(value));
      (void)HighestPrioritySpanningPointsAlgorithm::toString(unsignedValues);
      break;
    }
    default: {
      IndexPoint element(in.anyPoint(), static_cast<uint32_t>(in.anyInt32()));
      element.priority = in.anyInt32();
      const IndexPoint other(in.anyPoint(), 0);
      (void)HighestPrioritySpanningPointsAlgorithm::PriorityComparator::key(element);
      (void)HighestPrioritySpanningPointsAlgorithm::PriorityComparator()(element, other);
      (void)HighestPrioritySpanningPointsAlgorithm::getPointPriority(*element.point);
      (void)HighestPrioritySpanningPointsAlgorithm::getPriorityByNeighbour(*element.point);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setLogSink(fuzzcheck::quietSink);
  fuzzsettings::restoreDefaults();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  fuzzsettings::restoreDefaults();
  std::vector<RoadEventPoint> points = in.trip(kMaxPoints);
  // Mostly the pipeline's configuration (10 points per request, a few
  // requests), now and then any.
  const int32_t pointsInRequest = in.flag() ? 10 : in.anyInt32();
  const int32_t maxRequestCount = in.flag() ? static_cast<int32_t>(in.count(8)) : in.anyInt32();
  SimpleSpanningPointsAlgorithm simple;
  DivideSpanningPointsAlgorithm divide(pointsInRequest, maxRequestCount);
  GreedySpanningPointsAlgorithm greedy(pointsInRequest, maxRequestCount);
  std::vector<IndexPoint> lastSelection;

  while (!in.empty()) {
    switch (in.op(6)) {
      case 0:
        fuzzsettings::changeDirectionSetting(in);
        break;
      case 1:
        TripDirectionSettings::setDebugMode(in.flag());
        break;
      case 2:
        points = in.trip(kMaxPoints);
        break;
      case 3: {
        const std::vector<IndexPoint> bySimple = simple.getSpanningPoints(points);
        checkSelection(bySimple, points, true);
        FUZZ_CHECK(bySimple.size() <= validCount(points));
        FUZZ_CHECK(sameIndices(bySimple, divide.getSpanningPoints(points)));
        lastSelection = bySimple;
        break;
      }
      case 4: {
        const std::vector<IndexPoint> byGreedy = greedy.getSpanningPoints(points);
        checkSelection(byGreedy, points, false);
        const size_t bound = greedyBound(greedy);
        FUZZ_CHECK(byGreedy.size() <= bound);
        const std::vector<IndexPoint> bySimple = simple.getSpanningPoints(points);
        if (points.size() <= static_cast<size_t>(
                                 greedy.getMaxPointsCount() < 0 ? 0 : greedy.getMaxPointsCount()) &&
            bySimple.size() <= bound) {
          FUZZ_CHECK(sameIndices(byGreedy, bySimple));
        }
        lastSelection = byGreedy;
        break;
      }
      default: {
        const int32_t p = in.flag() ? pointsInRequest : in.anyInt32();
        const int32_t r = in.flag() ? maxRequestCount : in.anyInt32();
        try {
          HighestPrioritySpanningPointsAlgorithm priority(p, r);
          FUZZ_CHECK(p >= 2 && r > 0);
          for (int call = 0; call < 2; ++call) {
            const std::vector<IndexPoint> ranked = priority.getSpanningPoints(points);
            checkSelection(ranked, points, true);
            FUZZ_CHECK(ranked.size() <= validCount(points));
            if (static_cast<size_t>(p) < points.size()) {
              FUZZ_CHECK(sameIndices(ranked, priority.getPriorityPoints()));
            } else {
              FUZZ_CHECK(sameIndices(ranked, simple.getSpanningPoints(points)));
            }
            lastSelection = ranked;
            if (call == 0 && in.flag()) points = in.trip(kMaxPoints);
          }
        } catch (const std::logic_error&) {
          FUZZ_CHECK(p < 2 || r <= 0);
        }
        break;
      }
    }
    helpers(in, points, greedy, lastSelection);
  }
  return 0;
}

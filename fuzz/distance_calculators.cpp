// Fuzz target: the great-circle distance and the three distance calculators,
// called directly with any points, coefficients, index lists and settings.
//
// Checks: calcDistances gives one entry per pair, -1 exactly on the skipped odd
// pairs, and the entries each two-point rule gives for its pair; the adaptive
// calculator's record holds one flag (0 or 1) per measured pair of its last
// call; a list naming a position outside the trip throws std::out_of_range and
// nothing else does; distanceEarth is symmetric.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "FuzzSettings.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "geo/DistanceCalculatorNew.hpp"
#include "geo/DistanceCalculatorOld.hpp"
#include "geo/DistanceEarth.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr size_t kMaxPoints = 400;
constexpr size_t kMaxIndexPoints = 200;

// Index points over the trip: mostly trip positions in any order, now and then
// a position past its end.
std::vector<IndexPoint> indexPoints(FuzzInput& in, const std::vector<RoadEventPoint>& points) {
  std::vector<IndexPoint> list;
  const size_t count = in.count(kMaxIndexPoints);
  for (size_t k = 0; k < count; ++k) {
    if (!points.empty() && in.op(16) != 0) {
      const size_t position = in.count(points.size() - 1);
      list.emplace_back(points[position], static_cast<uint32_t>(position));
    } else {
      const uint32_t position = static_cast<uint32_t>(points.size() + in.count(1u << 20));
      list.emplace_back(in.anyPoint(), position);
    }
  }
  return list;
}

void checkPairs(const std::vector<int64_t>& distances, size_t listSize, bool everySegment) {
  FUZZ_CHECK(distances.size() == (listSize < 2 ? 0 : listSize - 1));
  for (size_t i = 0; i < distances.size(); ++i) {
    if (i % 2 == 1 && !everySegment) FUZZ_CHECK(distances[i] == -1);
  }
}

size_t measuredPairs(size_t listSize, bool everySegment) {
  if (listSize < 2) return 0;
  return everySegment ? listSize - 1 : listSize / 2;
}

void calcDistancesOnce(FuzzInput& in, const std::vector<RoadEventPoint>& points,
                       DistanceCalculatorNew& calculatorNew, DistanceCalculatorOld& calculatorOld,
                       DistanceCalculatorAdaptive& calculatorAdaptive) {
  const std::vector<IndexPoint> list = indexPoints(in, points);
  const bool everySegment = in.flag();
  // Whether a measured pair names a position outside the trip.
  bool outside = false;
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (i % 2 == 1 && !everySegment) continue;
    outside = outside || list[i].index >= points.size() || list[i + 1].index >= points.size();
  }
  bool threw = false;
  try {
    std::vector<int64_t> adaptive = calculatorAdaptive.calcDistances(points, list, everySegment);
    checkPairs(adaptive, list.size(), everySegment);
    const std::vector<int16_t> kinds = calculatorAdaptive.getSegmentKinds();
    FUZZ_CHECK(kinds.size() == measuredPairs(list.size(), everySegment));
    for (int16_t kind : kinds) FUZZ_CHECK(kind == 0 || kind == 1);

    std::vector<int64_t> byNew = calculatorNew.calcDistances(points, list, everySegment);
    std::vector<int64_t> byOld = calculatorOld.calcDistances(points, list, everySegment);
    checkPairs(byNew, list.size(), everySegment);
    checkPairs(byOld, list.size(), everySegment);
    for (size_t i = 0; i < byNew.size(); ++i) {
      if (i % 2 == 1 && !everySegment) continue;
      const RoadEventPoint& a = points.at(list[i].index);
      const RoadEventPoint& b = points.at(list[i + 1].index);
      FUZZ_CHECK(byNew[i] == calculatorNew.calcDistance(a, b));
      FUZZ_CHECK(byOld[i] == calculatorOld.calcDistance(a, b));
      const double coef = DistanceCalculatorAdaptive::endFollowsCornering(points, list[i + 1].index)
                              ? TripDirectionSettings::getCorneringCoordDistanceCoef()
                              : TripDirectionSettings::getCoordDistanceCoef();
      FUZZ_CHECK(adaptive[i] == calculatorNew.calcDistance(a, b, coef));
    }
  } catch (const std::out_of_range&) {
    threw = true;
  }
  // Only a list naming a position outside the trip may throw.
  if (threw) FUZZ_CHECK(outside);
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
  DistanceCalculatorNew calculatorNew;
  DistanceCalculatorOld calculatorOld;
  DistanceCalculatorAdaptive calculatorAdaptive;
  const std::vector<RoadEventPoint> points = in.trip(kMaxPoints);

  while (!in.empty()) {
    switch (in.op(6)) {
      case 0:
        fuzzsettings::changeDirectionSetting(in);
        break;
      case 1: {
        const double lat1 = in.anyDouble(), lng1 = in.anyDouble();
        const double lat2 = in.anyDouble(), lng2 = in.anyDouble();
        const double there = distanceEarth(lat1, lng1, lat2, lng2);
        const double back = distanceEarth(lat2, lng2, lat1, lng1);
        FUZZ_CHECK(fuzzcheck::sameBits(there, back) || (there != there && back != back));
        const double x = in.anyDouble();
        (void)deg2rad(x);
        (void)rad2deg(x);
        break;
      }
      case 2: {
        const RoadEventPoint a = in.anyPoint();
        const RoadEventPoint b = in.anyPoint();
        (void)calculatorOld.calcDistance(a, b);
        const size_t before = calculatorNew.getSegmentKinds().size();
        (void)calculatorNew.calcDistance(a, b);
        (void)calculatorNew.calcDistance(a, b, in.anyDouble());
        const std::vector<int16_t> kinds = calculatorNew.getSegmentKinds();
        FUZZ_CHECK(kinds.size() == before + 2);
        break;
      }
      case 3: {
        const RoadEventPoint a = in.anyPoint();
        const RoadEventPoint b = in.anyPoint();
        const size_t before = calculatorAdaptive.getSegmentKinds().size();
        (void)calculatorAdaptive.calcDistance(a, b, in.anyDouble());
        FUZZ_CHECK(calculatorAdaptive.getSegmentKinds().size() == before + 1);
        break;
      }
      case 4:
        FUZZ_CHECK(calculatorAdaptive.isAdaptive() && !calculatorNew.isAdaptive() &&
                   !calculatorOld.isAdaptive());
        break;
      default:
        calcDistancesOnce(in, points, calculatorNew, calculatorOld, calculatorAdaptive);
        break;
    }
  }
  return 0;
}

// Fuzz target: the transportation classifier with any trips, expected counts
// and settings, through the public interface and its single tests.
//
// Checks: classify always gives (SUBWAY, c), (PLANE, c), (motion activity,
// 1.0); trips of fewer than 4 points or a non-positive expected count give 0
// for both; otherwise each confidence is what the single tests make of the
// minimum-confidence setting m (0.6 m + P or P, with P = 0.4 m or 0).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "FuzzSettings.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"
#include "transportation/PublicTransportation.hpp"

using razazozovu::RoadEventPoint;
using razazozovu::TransportationParams;
using razazozovu::TransportationResult;
using razazozovu::TransportationType;
using razazozovu::ZudediZaradSettings;

namespace {

constexpr size_t kMaxPoints = 1000;

void classifyOnce(const std::vector<RoadEventPoint>& points, const TransportationParams& params) {
  const std::shared_ptr<razazozovu::TransportationClassifierInterface> classifier =
      razazozovu::TransportationClassifierInterface::get();
  const std::vector<TransportationResult> results = classifier->classify(points, params);
  FUZZ_CHECK(results.size() == 3);
  FUZZ_CHECK(results[0].type == TransportationType::SUBWAY);
  FUZZ_CHECK(results[1].type == TransportationType::PLANE);
  FUZZ_CHECK(results[2].type == ZudediZaradSettings::getMotionActivity());
  FUZZ_CHECK(results[2].confidence == 1.0);

  if (points.size() < 4 || params.expectedGPSPointCount <= 0) {
    FUZZ_CHECK(results[0].confidence == 0.0 && results[1].confidence == 0.0);
    return;
  }
  const PublicTransportation& tests = PublicTransportation::getInstance();
  const double m = ZudediZaradSettings::getMinConfidenceThreshold();
  const double partial = tests.hasPartialGPSFixes(points, params) ? 0.4 * m + 0.0 : 0.0;
  const double subway = tests.isSubway(points) ? 0.6 * m + partial : partial;
  const double plane = tests.isPlane(points) ? 0.6 * m + partial : partial;
  FUZZ_CHECK(fuzzcheck::sameBits(results[0].confidence, subway));
  FUZZ_CHECK(fuzzcheck::sameBits(results[1].confidence, plane));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsettings::restoreDefaults();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  fuzzsettings::restoreDefaults();
  std::vector<RoadEventPoint> points = in.trip(kMaxPoints);
  TransportationParams params;
  params.expectedGPSPointCount = in.flag() ? static_cast<int32_t>(in.count(2000)) : in.anyInt32();
  params.transportationType = static_cast<TransportationType>(in.anyInt32());

  while (!in.empty()) {
    switch (in.op(5)) {
      case 0:
        fuzzsettings::changeClassifierSetting(in);
        break;
      case 1:
        points = in.trip(kMaxPoints);
        break;
      case 2:
        params.expectedGPSPointCount = in.anyInt32();
        break;
      case 3: {
        const PublicTransportation& tests = PublicTransportation::getInstance();
        const int64_t distance = tests.getDistance(in.anyDouble(), in.anyDouble(), points);
        FUZZ_CHECK(distance >= 0);
        (void)tests.hasPartialGPSFixes(points, params);
        break;
      }
      default:
        classifyOnce(points, params);
        break;
    }
  }
  classifyOnce(points, params);
  return 0;
}

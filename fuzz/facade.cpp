// Fuzz target: the important-points facade through its public interface. An
// input is a trip (any doubles, NaN and infinities included, any point types
// and counts) and then any sequence of the facade's operations on up to three
// facades, with any distance and turn lists (mostly of the length the
// operation expects) and settings changed between calls.
//
// Checks after every operation:
//  - the trip reads back exactly as it was set;
//  - the important points are in index order, name valid trip points, and only
//    shrink after the trip was set: a refinement removes exactly the entries
//    whose index it reports, a failed operation removes nothing;
//  - there are never more important points than the template's requests
//    carry (64), and the requests hold every one of them that the maximum
//    request count of the moment leaves room for: at most 10 points each, no
//    more requests than the maximum request count, chained by one shared
//    point (the suspected pairs' requests hold important points);
//  - a caller that answers every leg of every request gets no failure from
//    detection, bypass refinement or the turn filter;
//  - reported indices are trip positions; the turn filter reports current
//    important points only;
//  - the fixes that cleaning dropped (none while every part is off) are, in
//    ascending order, GPS fixes with a usable location other than the first
//    and last such fix, stay the same until the next trip, and are never
//    important points, so no refinement reports one;
//  - hasError tells whether the last computing operation failed, with one of
//    the documented messages, which getErrorMessage keeps until the next
//    failure; a failed refineRoadEventPoints returns the last successful result.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "FuzzSettings.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/SpanningPointTerms.hpp"

using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;
using Requests = std::vector<std::vector<LatLng>>;

namespace {

constexpr size_t kMaxPoints = 3000;
constexpr size_t kMaxFacades = 3;
constexpr size_t kPointsPerRequest = 10;
// What the requests of the template's configuration (7 requests) carry, the
// most important points a facade chooses.
constexpr size_t kMostImportantPoints = 64;

const std::string kEmptyLists = "lists can not be empty";
const std::string kCountMismatch =
    "legs distances count and approximate distances size are different";
const std::string kTurnMismatch = "leg distance or turn count doesn't match important points count";

// One facade and what the target knows it must hold.
struct Tracked {
  std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
  std::vector<RoadEventPoint> trip;
  std::vector<int64_t> lastIncorrect;  // the last successful refineRoadEventPoints
  std::string lastFailure;             // the message of the last failure
  size_t importantLegs = 0;            // legs of the last important-point requests
  size_t suspectedLegs = 0;            // legs of the last suspected-pair requests
  int32_t suspectedRequestCount = 0;   // the maximum request count they were made with
  std::vector<int64_t> dropped;        // the fixes that cleaning dropped from trip
};

// The points that chained requests of 10 carry with the maximum request count
// of this moment.
size_t requestCapacity() {
  const int64_t requests = TripDirectionSettings::getMaxRequestCount();
  return requests <= 0 ? 0 : static_cast<size_t>(1 + requests * (kPointsPerRequest - 1));
}

bool sameLatLng(const LatLng& a, const LatLng& b) {
  return fuzzcheck::sameBits(a.lat, b.lat) && fuzzcheck::sameBits(a.lng, b.lng) &&
         fuzzcheck::sameBits(a.speed, b.speed);
}

LatLng latLngOf(const RoadEventPoint& point) { return {point.lat, point.lng, point.speed}; }

size_t legsOf(const Requests& requests) {
  size_t legs = 0;
  for (const std::vector<LatLng>& request : requests) legs += request.size() - 1;
  return legs;
}

// Requests of at most 10 points, no more than the maximum request count,
// each starting with the previous one's last point; returns their points
// without the shared ones.
std::vector<LatLng> checkRequests(const Requests& requests) {
  const int32_t maxRequests = TripDirectionSettings::getMaxRequestCount();
  FUZZ_CHECK(requests.size() <= static_cast<size_t>(maxRequests < 0 ? 0 : maxRequests));
  std::vector<LatLng> covered;
  for (size_t r = 0; r < requests.size(); ++r) {
    FUZZ_CHECK(!requests[r].empty() && requests[r].size() <= kPointsPerRequest);
    if (r > 0) {
      FUZZ_CHECK(requests[r].size() >= 2);
      FUZZ_CHECK(sameLatLng(requests[r].front(), requests[r - 1].back()));
    }
    covered.insert(covered.end(), requests[r].begin() + (r > 0 ? 1 : 0), requests[r].end());
  }
  return covered;
}

bool isUsableFix(const RoadEventPoint& p) {
  return p.mtype == razazozovu::PointType::GPS_FIX && std::isfinite(p.lat) &&
         std::isfinite(p.lng) && std::fabs(p.lat) <= 90.0 && std::fabs(p.lng) <= 180.0 &&
         spanning::isValidPoint(p);
}

// Stores a new trip and checks the fixes that cleaning dropped from it.
void setTrip(Tracked& t, std::vector<RoadEventPoint> trip) {
  t.trip = std::move(trip);
  const bool cleaning = TripDirectionSettings::isBurstCleaning() ||
                        TripDirectionSettings::isSpeedCleaning() ||
                        TripDirectionSettings::isStopDriftCleaning();
  t.facade->setRoadEventPoints(t.trip);
  t.lastIncorrect.clear();
  t.suspectedLegs = 0;  // the new trip has no suspected pairs
  t.dropped = t.facade->getDroppedPointIndices();
  if (!cleaning) FUZZ_CHECK(t.dropped.empty());
  const auto usable = [&t](int64_t k) { return isUsableFix(t.trip[static_cast<size_t>(k)]); };
  int64_t firstFix = -1;
  int64_t lastFix = -1;
  for (size_t k = 0; k < t.trip.size(); ++k) {
    if (!usable(static_cast<int64_t>(k))) continue;
    if (firstFix < 0) firstFix = static_cast<int64_t>(k);
    lastFix = static_cast<int64_t>(k);
  }
  for (size_t k = 0; k < t.dropped.size(); ++k) {
    const int64_t index = t.dropped[k];
    FUZZ_CHECK(index > firstFix && index < lastFix && usable(index));
    if (k > 0) FUZZ_CHECK(t.dropped[k - 1] < index);
  }
}

std::vector<int64_t> checkImportantPoints(Tracked& t) {
  ListImportantPointsInterface& facade = *t.facade;
  const std::vector<RoadEventPoint> trip = facade.getRoadEventPoints();
  FUZZ_CHECK(trip.size() == t.trip.size());
  for (size_t k = 0; k < trip.size(); ++k) FUZZ_CHECK(fuzzcheck::samePoint(trip[k], t.trip[k]));

  FUZZ_CHECK(facade.getDroppedPointIndices() == t.dropped);
  const std::vector<int64_t> indices = facade.getImportantPointIndices();
  for (size_t k = 0; k < indices.size(); ++k) {
    FUZZ_CHECK(indices[k] >= 0 && static_cast<size_t>(indices[k]) < trip.size());
    FUZZ_CHECK(spanning::isValidPoint(trip[indices[k]]));
    FUZZ_CHECK(!std::binary_search(t.dropped.begin(), t.dropped.end(), indices[k]));
    if (k > 0) FUZZ_CHECK(indices[k - 1] <= indices[k]);
  }

  FUZZ_CHECK(indices.size() <= kMostImportantPoints);
  const Requests requests = facade.getImportantPoints();
  const std::vector<LatLng> covered = checkRequests(requests);
  FUZZ_CHECK(covered.size() == std::min(indices.size(), requestCapacity()));
  for (size_t k = 0; k < covered.size(); ++k) {
    FUZZ_CHECK(sameLatLng(covered[k], latLngOf(trip[indices[k]])));
  }
  t.importantLegs = legsOf(requests);
  return indices;
}

void checkError(Tracked& t, std::initializer_list<const std::string*> allowed) {
  ListImportantPointsInterface& facade = *t.facade;
  if (facade.hasError()) {
    t.lastFailure = facade.getErrorMessage();
    FUZZ_CHECK(std::any_of(allowed.begin(), allowed.end(),
                           [&t](const std::string* message) { return *message == t.lastFailure; }));
  }
  FUZZ_CHECK(facade.getErrorMessage() == t.lastFailure);
}

// before less every entry whose index is in removed.
std::vector<int64_t> without(const std::vector<int64_t>& before,
                             const std::vector<int64_t>& removed) {
  std::vector<int64_t> rest;
  for (int64_t index : before) {
    if (std::find(removed.begin(), removed.end(), index) == removed.end()) rest.push_back(index);
  }
  return rest;
}

// A leg or bypass distance: mostly plausible road metres, now and then any value.
int64_t legDistance(FuzzInput& in) {
  return in.op(8) == 0 ? in.anyInt64() : static_cast<int64_t>(in.count(300000));
}

// A list of the expected length, or now and then of any length.
std::vector<int64_t> legDistances(FuzzInput& in, size_t expected) {
  const size_t count = in.op(8) == 0 ? in.count(expected + 3) : expected;
  std::vector<int64_t> distances(count);
  for (int64_t& distance : distances) distance = legDistance(in);
  return distances;
}

void suspectedDistances(FuzzInput& in, Tracked& t) {
  const std::vector<int64_t> before = checkImportantPoints(t);
  const std::vector<int64_t> distances = legDistances(in, t.importantLegs);
  const Requests requests = t.facade->getPointsOfSuspectedDistances(distances);
  checkError(t, {&kEmptyLists, &kCountMismatch});
  // Every leg of every request answered: no failure.
  if (t.importantLegs > 0 && distances.size() == t.importantLegs) {
    FUZZ_CHECK(!t.facade->hasError());
  }
  if (t.facade->hasError()) FUZZ_CHECK(requests.empty());
  // Every point of the pairs is an important point.
  for (const LatLng& point : checkRequests(requests)) {
    FUZZ_CHECK(std::any_of(before.begin(), before.end(), [&](int64_t index) {
      return sameLatLng(point, latLngOf(t.trip[index]));
    }));
  }
  t.suspectedLegs = legsOf(requests);
  t.suspectedRequestCount = TripDirectionSettings::getMaxRequestCount();
  FUZZ_CHECK(checkImportantPoints(t) == before);
}

void refineByBypasses(FuzzInput& in, Tracked& t) {
  const std::vector<int64_t> before = checkImportantPoints(t);
  const std::vector<int64_t> distances = legDistances(in, t.suspectedLegs);
  const std::vector<int64_t> incorrect = t.facade->refineRoadEventPoints(distances);
  checkError(t, {&kEmptyLists, &kCountMismatch});
  // Every leg of every bypass request answered (with the request count they
  // were made with): no failure, however many pairs the requests left out.
  if (!before.empty() && t.suspectedLegs > 0 && distances.size() == t.suspectedLegs &&
      t.suspectedRequestCount == TripDirectionSettings::getMaxRequestCount()) {
    FUZZ_CHECK(!t.facade->hasError());
  }
  if (t.facade->hasError()) {
    FUZZ_CHECK(incorrect == t.lastIncorrect);
    FUZZ_CHECK(checkImportantPoints(t) == before);
    return;
  }
  for (int64_t index : incorrect) {
    FUZZ_CHECK(index >= 0 && static_cast<size_t>(index) < t.trip.size());
  }
  t.lastIncorrect = incorrect;
  FUZZ_CHECK(checkImportantPoints(t) == without(before, incorrect));
}

void refineByTurns(FuzzInput& in, Tracked& t) {
  const std::vector<int64_t> before = checkImportantPoints(t);
  const size_t legs = before.empty() ? 0 : before.size() - 1;
  const std::vector<int64_t> distances = legDistances(in, t.importantLegs);
  // One score per leg of the points, or per leg their requests carry.
  const size_t expected = in.flag() ? legs : t.importantLegs;
  const size_t scoreCount = in.op(8) == 0 ? in.count(legs + 3) : expected;
  std::vector<double> scores(scoreCount);
  for (double& score : scores) score = in.flag() ? in.count(8) * 0.5 : in.anyDouble();

  const std::vector<int64_t> incorrect = t.facade->refinePointsWithTurnFilter(distances, scores);
  checkError(t, {&kTurnMismatch});
  const bool countMatches =
      !before.empty() && (scoreCount == legs || scoreCount == t.importantLegs);
  FUZZ_CHECK(t.facade->hasError() == !countMatches);
  if (t.facade->hasError()) {
    FUZZ_CHECK(incorrect.empty());
    FUZZ_CHECK(checkImportantPoints(t) == before);
    return;
  }
  if (before.size() < 4) FUZZ_CHECK(incorrect.empty());
  for (int64_t index : incorrect) {
    FUZZ_CHECK(std::find(before.begin(), before.end(), index) != before.end());
  }
  FUZZ_CHECK(checkImportantPoints(t) == without(before, incorrect));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setLogSink(fuzzcheck::quietSink);
  fuzzsettings::restoreDefaults();
  // The template takes the default maximum request count, whatever the
  // inputs set later.
  (void)ListImportantPointsInterface::get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  fuzzsettings::restoreDefaults();
  std::vector<Tracked> facades(1);
  setTrip(facades[0], in.trip(kMaxPoints));

  while (!in.empty()) {
    Tracked& t = facades[in.count(facades.size() - 1)];
    switch (in.op(9)) {
      case 0:
        fuzzsettings::changeDirectionSetting(in);
        break;
      case 1:
        setTrip(t, in.trip(kMaxPoints));
        break;
      case 2:
        suspectedDistances(in, t);
        break;
      case 3:
        refineByBypasses(in, t);
        break;
      case 4:
        refineByTurns(in, t);
        break;
      case 5:
        // A fresh facade: empty, no error, nothing shared with the others.
        if (facades.size() < kMaxFacades) {
          facades.emplace_back();
          Tracked& fresh = facades.back();
          FUZZ_CHECK(!fresh.facade->hasError() && fresh.facade->getErrorMessage().empty());
          FUZZ_CHECK(fresh.facade->getImportantPoints().empty());
        } else {
          facades.erase(facades.begin() + in.count(facades.size() - 1));
        }
        break;
      case 6:
        // The application's whole loop: detours, bypasses, then turns.
        suspectedDistances(in, t);
        refineByBypasses(in, t);
        refineByTurns(in, t);
        break;
      case 7:
        fuzzsettings::changeCleaningSetting(in);
        break;
      default:
        (void)checkImportantPoints(t);
        break;
    }
  }
  for (Tracked& t : facades) (void)checkImportantPoints(t);
  return 0;
}

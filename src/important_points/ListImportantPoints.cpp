#include "important_points/ListImportantPoints.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/TripCleaner.hpp"
#include "log/Log.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::LatLng;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr const char* kEmptyLists = "lists can not be empty";
constexpr const char* kTurnCountMismatch =
    "leg distance or turn count doesn't match important points count";
// The turns around the two ends of a twisted leg count as alike when they
// differ by at most getSlightTurnFactor times this.
constexpr double kSlightTurnScale = 1.5;

// The approximations that a caller's leg distances answer: all of them, or
// the first `carried` when the caller answered exactly the legs the requests
// carry and those are fewer (copied into share).
const std::vector<int64_t>& answeredApproximations(const std::vector<int64_t>& all, size_t answered,
                                                   size_t carried, std::vector<int64_t>& share) {
  if (answered != carried || carried >= all.size()) return all;
  share.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(carried));
  return share;
}

}  // namespace

std::shared_ptr<razazozovu::ListImportantPointsInterface>
razazozovu::ListImportantPointsInterface::get() {
  Log::i("Init ListImportantPoints");
  return std::make_shared<ListImportantPoints>(ListImportantPoints::templateInstance());
}

ListImportantPoints::ListImportantPoints()
    : spanningAlgorithm(MAX_POINTS_PER_REQUEST, TripDirectionSettings::getMaxRequestCount()),
      filter(std::make_shared<DistanceCalculatorAdaptive>()) {}

const ListImportantPoints& ListImportantPoints::templateInstance() {
  // Made once, even when two threads ask at once (local statics are
  // initialised thread-safely); never destroyed, so facades may be made
  // until the process ends.
  static const ListImportantPoints* const instance = new ListImportantPoints();
  return *instance;
}

void ListImportantPoints::setRoadEventPoints(const std::vector<RoadEventPoint>& points) {
  std::vector<RoadEventPoint> trip = takeTripStorage();
  trip.assign(points.begin(), points.end());
  setRoadEventPoints(std::move(trip));
}

std::vector<RoadEventPoint> ListImportantPoints::takeTripStorage() noexcept {
  std::vector<RoadEventPoint> storage;
  storage.swap(spareTrip);
  return storage;
}

void ListImportantPoints::setRoadEventPoints(std::vector<RoadEventPoint>&& points) {
  // Everything that can fail (allocations) comes first; when it does, the
  // facade still holds the previous trip whole.
  std::vector<RoadEventPoint> trip = std::move(points);
  DroppedFixes dropped = TripCleaner(TripCleaner::Parameters::fromSettings()).clean(trip);
  std::vector<IndexPoint> important = spanningAlgorithm.getSpanningPoints(trip);
  state.points.swap(trip);
  state.droppedFixes = std::move(dropped);
  state.importantPoints.swap(important);
  state.suspectedPoints.clear();
  state.incorrectIndexes.clear();
  ++importantPointsGeneration;
  trip.clear();  // now the replaced trip: its storage serves the next one
  spareTrip.swap(trip);
}

std::vector<RoadEventPoint> ListImportantPoints::getRoadEventPoints() {
  std::vector<RoadEventPoint> trip = state.points;
  state.droppedFixes.putBack(trip);
  return trip;
}

std::vector<int64_t> ListImportantPoints::getDroppedPointIndices() {
  return state.droppedFixes.indices();
}

std::vector<std::vector<LatLng>> ListImportantPoints::getImportantPoints() {
  return splitSpanningPoints(state.importantPoints);
}

std::vector<std::vector<LatLng>> ListImportantPoints::splitSpanningPoints(
    const std::vector<IndexPoint>& list) const {
  std::vector<std::vector<LatLng>> requests;
  const size_t count = list.size();
  // Consecutive requests share one point: request r starts at (c - 1) * r.
  const size_t stride = static_cast<size_t>(pointsPerRequest) - 1;
  size_t covered = 0;
  for (int32_t request = 0;
       covered < count && request < TripDirectionSettings::getMaxRequestCount(); ++request) {
    const size_t start = stride * static_cast<size_t>(request);
    covered = std::min(start + static_cast<size_t>(pointsPerRequest), count);
    std::vector<LatLng>& latLngs = requests.emplace_back();
    for (size_t position = start; position < covered; ++position) {
      latLngs.push_back(list.at(position).latLng);
    }
  }
  return requests;
}

size_t ListImportantPoints::carriedLegCount(size_t count) const {
  const int64_t requestCount = TripDirectionSettings::getMaxRequestCount();
  if (count == 0 || requestCount <= 0) return 0;
  // Chained requests of c points hold 1 + requests * (c - 1) points.
  const int64_t capacity = 1 + requestCount * (static_cast<int64_t>(pointsPerRequest) - 1);
  return std::min(count, static_cast<size_t>(capacity)) - 1;
}

std::vector<int64_t> ListImportantPoints::getImportantPointIndices() {
  std::vector<int64_t> indices;
  indices.reserve(state.importantPoints.size());
  for (const IndexPoint& p : state.importantPoints) indices.push_back(p.index);
  return indices;
}

bool ListImportantPoints::hasError() { return errorFlag; }

std::string ListImportantPoints::getErrorMessage() { return errorMessage; }

void ListImportantPoints::recordError(const std::exception& failure) {
  errorFlag = true;
  errorMessage = failure.what();
  // The message comes from outside the format: always an argument.
  Log::e("%s", errorMessage.c_str());
}

void ListImportantPoints::excludeFromImportantPoints(const std::vector<int64_t>& indexes) noexcept {
  const size_t before = state.importantPoints.size();
  FilterPointsAlgo::removeIncorrectPoints(state.importantPoints, indexes);
  if (state.importantPoints.size() != before) ++importantPointsGeneration;
}

std::vector<std::vector<LatLng>> ListImportantPoints::getPointsOfSuspectedDistances(
    const std::vector<int64_t>& legDistances) {
  errorFlag = false;
  try {
    state.suspectedPoints.clear();
    if (state.importantPoints.empty() || legDistances.empty()) throw std::logic_error(kEmptyLists);
    // Legs beyond the requests (the maximum request count lowered since the
    // points were chosen) are left out when the caller answered the others.
    std::vector<int64_t> carriedShare;
    const std::vector<int64_t>& approximations = answeredApproximations(
        filter.calcApproximateDistances(state.points, state.importantPoints, true),
        legDistances.size(), carriedLegCount(state.importantPoints.size()), carriedShare);
    // The pairs become the facade's only with their requests made: a failure
    // leaves none, as any failed detection does.
    std::vector<IndexPoint> suspected = filter.getPointsOfSuspectedDistances(
        state.points, legDistances, approximations, state.importantPoints);
    std::vector<std::vector<LatLng>> requests = splitSpanningPoints(suspected);
    state.suspectedPoints.swap(suspected);
    setsGeneration = importantPointsGeneration;
    return requests;
  } catch (const std::exception& failure) {
    recordError(failure);
    return {};
  }
}

std::vector<int64_t> ListImportantPoints::refineRoadEventPoints(
    const std::vector<int64_t>& legDistances) {
  errorFlag = false;
  try {
    if (state.importantPoints.empty() || legDistances.empty()) throw std::logic_error(kEmptyLists);
    // More pairs than the bypass requests carry: the caller's distances
    // decide the sets whose bypass was carried, the others are left.
    std::vector<int64_t> carriedShare;
    const std::vector<int64_t>& approximations = answeredApproximations(
        filter.calcApproximateDistances(state.points, state.suspectedPoints, false),
        legDistances.size(), carriedLegCount(state.suspectedPoints.size()), carriedShare);
    // The sets hold positions in the list the detection saw: exact while the
    // list is unchanged, otherwise the points are found again by trip index
    // (a refinement since has removed some; sets whose points are gone are
    // skipped). Kept marks land on state.importantPoints and stay until the
    // next trip.
    const FilterPointsAlgo::SetLookup lookup = setsGeneration == importantPointsGeneration
                                                   ? FilterPointsAlgo::SetLookup::EXACT_POSITIONS
                                                   : FilterPointsAlgo::SetLookup::BY_TRIP_INDEX;
    // The decisions and their kept marks are made on a copy, which replaces
    // the important points only once nothing can fail any more: a refinement
    // that fails (memory running out) changes nothing.
    std::vector<IndexPoint> important = state.importantPoints;
    std::vector<int64_t> incorrect = filter.getIncorrectIndexesBySuspectedPoints(
        legDistances, approximations, important, lookup);
    std::vector<int64_t> result = incorrect;
    FilterPointsAlgo::removeIncorrectPoints(important, incorrect);
    if (important.size() != state.importantPoints.size()) ++importantPointsGeneration;
    state.importantPoints.swap(important);
    state.incorrectIndexes.swap(incorrect);
    return result;
  } catch (const std::exception& failure) {
    recordError(failure);
    return state.incorrectIndexes;
  }
}

std::vector<int64_t> ListImportantPoints::refinePointsWithTurnFilter(
    const std::vector<int64_t>& /*legDistances: not needed by the turn rule*/,
    const std::vector<double>& turnScores) {
  errorFlag = false;
  std::vector<int64_t> incorrect;
  try {
    const std::vector<IndexPoint>& important = state.importantPoints;
    const size_t count = important.size();
    const size_t legs = turnScores.size();
    if (count == 0 || (legs != count - 1 && legs != carriedLegCount(count))) {
      throw std::logic_error(kTurnCountMismatch);
    }
    // turnsAround[k]: the turns of the two legs that meet at important point k + 1.
    std::vector<double> turnsAround;
    for (size_t k = 0; k + 1 < legs; ++k) {
      turnsAround.push_back(turnScores.at(k) + turnScores.at(k + 1));
    }
    // Legs with a leg on each side: 1 .. legs - 2.
    for (size_t leg = 1; leg + 1 < legs; ++leg) {
      if (turnScores.at(leg) < TripDirectionSettings::getStraightRoadMaxTurnScore()) continue;
      const double limit = TripDirectionSettings::getSlightTurnFactor() * kSlightTurnScale;
      const double before = turnsAround.at(leg - 1);  // around important point leg
      const double after = turnsAround.at(leg);       // around important point leg + 1
      if (std::fabs(before - after) <= limit) {
        incorrect.push_back(important.at(leg + 1).index);
        incorrect.push_back(important.at(leg).index);
      } else if (before > after) {
        incorrect.push_back(important.at(leg).index);
      } else if (before < after) {
        incorrect.push_back(important.at(leg + 1).index);
      }
    }
    if (!incorrect.empty()) excludeFromImportantPoints(incorrect);
    return incorrect;
  } catch (const std::exception& failure) {
    recordError(failure);
    return incorrect;
  }
}

std::vector<int64_t> ListImportantPoints::getApproximateSuspectedDistances() {
  return filter.calcApproximateDistances(state.points, state.suspectedPoints, false);
}

/*
 * Flags selected trip points whose legs look detoured, by comparing each leg's directions distance
 * with the calculator's estimate for the same pair. getPointsOfSuspectedDistances walks the legs
 * with a three-state machine. At each switch between normal and significantly bigger legs, it
 * records the points around the switch and a SuspectedIndexSet.
 * getIncorrectIndexesBySuspectedPoints later judges those sets against bypass distances, so the
 * sets must be built first. getIncorrectIndexesByImportantPoints flags points directly from the
 * leg comparison. Results live in members that are cleared at the start of each call, so a
 * returned reference shows the next call's result once that call runs.
 */
#include "important_points/FilterPointsAlgo.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "geo/DistanceCalculatorAdaptive.hpp"
#include "razazozovu/NumericConversion.hpp"
#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr const char* kCountMismatch =
    "legs distances count and approximate distances size are different";
// The approximation of a leg that was not measured (a leg joining two pairs).
constexpr int64_t kNotMeasured = -1;

}  // namespace

FilterPointsAlgo::FilterPointsAlgo(std::shared_ptr<DistanceCalculator> calculator)
    : distanceCalculator(std::move(calculator)) {}

const std::vector<int64_t>& FilterPointsAlgo::calcApproximateDistances(
    const std::vector<RoadEventPoint>& points, const std::vector<IndexPoint>& list,
    bool everySegment) {
  // The result is kept as a member and returned by reference.
  approximateDistances = distanceCalculator->calcDistances(points, list, everySegment);
  return approximateDistances;
}

std::vector<IndexPoint> FilterPointsAlgo::getPointsOfSuspectedDistances(
    const std::vector<RoadEventPoint>& points, const std::vector<int64_t>& legDistances,
    const std::vector<int64_t>& approximations, const std::vector<IndexPoint>& list) {
  // Mismatched counts throw before any member is cleared.
  if (legDistances.size() != approximations.size()) throw std::logic_error(kCountMismatch);
  indexSets.clear();
  suspectedPoints.clear();
  detectionState = DETECTION_START;
  for (size_t leg = 0; leg < legDistances.size(); ++leg) {
    double coefficient = TripDirectionSettings::getSignificantlyBigCoef();
    // The same cornering test as the adaptive calculator's: the trip point
    // just before the leg's end.
    if (distanceCalculator->isAdaptive() &&
        DistanceCalculatorAdaptive::endFollowsCornering(points, list.at(leg + 1).index)) {
      coefficient = TripDirectionSettings::getCorneringSignificantlyBigCoef();
    }
    const bool bigger = isDirectionDistanceSignificantlyBigger(
        static_cast<double>(legDistances[leg]), static_cast<double>(approximations[leg]),
        coefficient);
    switch (detectionState) {
      case DETECTION_START:
        // The first leg only sets the state. Because no switch can occur at leg 0,
        // updateSuspectedPoints never receives 0.
        detectionState = bigger ? IN_BIGGER_RUN : IN_NORMAL_RUN;
        break;
      case IN_BIGGER_RUN:
        // Example with legs normal, normal, bigger, normal: leg 2 opens a bigger run and records
        // list[1] and list[3] with LEG_AFTER_BIGGER. Leg 3 closes the run and records list[2] and
        // list[4] with LEG_BEFORE_BIGGER.
        if (!bigger) {
          updateIndexSet(legDistances, approximations, list, leg,
                         SuspectedIndexSet::DistanceTest::LEG_BEFORE_BIGGER);
          updateSuspectedPoints(leg, list);
          detectionState = IN_NORMAL_RUN;
        }
        break;
      default:  // IN_NORMAL_RUN
        if (bigger) {
          updateIndexSet(legDistances, approximations, list, leg,
                         SuspectedIndexSet::DistanceTest::LEG_AFTER_BIGGER);
          updateSuspectedPoints(leg, list);
          detectionState = IN_BIGGER_RUN;
        }
        break;
    }
  }
  return suspectedPoints;
}

void FilterPointsAlgo::updateSuspectedPoints(size_t i, const std::vector<IndexPoint>& list) {
  // i - 1 wraps for i = 0, which at() refuses.
  const IndexPoint& prev = list.at(i - 1);
  const IndexPoint& next = list.at(i + 1);
  // The switching leg's own start, list[i], is skipped. A point appears twice when switches are
  // two legs apart: legs 2 and 4 both push list[3].
  suspectedPoints.push_back(prev);
  suspectedPoints.push_back(next);
}

void FilterPointsAlgo::updateIndexSet(const std::vector<int64_t>& legDistances,
                                      const std::vector<int64_t>& approximations,
                                      const std::vector<IndexPoint>& list, size_t i,
                                      SuspectedIndexSet::DistanceTest test) {
  indexSets.push_back(SuspectedIndexSet::forLeg(legDistances, approximations, list, i, test));
}

bool FilterPointsAlgo::isDirectionDistanceSignificantlyBigger(double directionDistance,
                                                              double approximateDistance,
                                                              double coefficient) {
  // Strict comparison: with an approximation of 100 and a coefficient of 1.5, a leg of 150 is not
  // bigger but 151 is.
  return approximateDistance * coefficient < directionDistance;
}

const std::vector<int64_t>& FilterPointsAlgo::getIncorrectIndexesBySuspectedPoints(
    const std::vector<int64_t>& legDistances, const std::vector<int64_t>& approximations,
    std::vector<IndexPoint>& importantPoints, SetLookup lookup) {
  if (legDistances.size() != approximations.size()) throw std::logic_error(kCountMismatch);
  incorrectIndexes.clear();
  const bool sameList = lookup == SetLookup::EXACT_POSITIONS;
  // Sets whose bypass is beyond the legs given (not carried by the requests)
  // are left undecided.
  for (size_t k = 0; k < indexSets.size() && 2 * k < approximations.size(); ++k) {
    const size_t bypassLeg = 2 * k;
    // A leg left unmeasured because everySegment was false has no estimate to judge a bypass
    // against.
    if (approximations[bypassLeg] == kNotMeasured) continue;
    const SuspectedIndexSet& set = indexSets[k];
    // A set made on an earlier form of the list whose points are gone has
    // nothing left to decide.
    const std::optional<SuspectedIndexSet::Positions> at = set.locate(importantPoints, sameList);
    if (!at) continue;
    const double bypass = static_cast<double>(legDistances.at(bypassLeg));
    for (int index : set.getRemoveIndex(bypass, importantPoints, *at)) {
      // addIncorrectPointIndex drops a repeat only when it directly follows the same index.
      addIncorrectPointIndex(index);
    }
  }
  return incorrectIndexes;
}

const std::vector<int64_t>& FilterPointsAlgo::getIncorrectIndexesByImportantPoints(
    const std::vector<int64_t>& legDistances, const std::vector<int64_t>& approximations,
    const std::vector<IndexPoint>& list) {
  if (legDistances.size() != approximations.size()) throw std::logic_error(kCountMismatch);
  incorrectIndexes.clear();
  const size_t legCount = legDistances.size();
  for (size_t leg = 0; leg < legCount; ++leg) {
    const bool bigger =
        static_cast<double>(legDistances[leg]) >
        static_cast<double>(approximations[leg]) * TripDirectionSettings::getSignificantlyBigCoef();
    if (!bigger) continue;
    // Example with 4 legs where legs 0 and 2 are bigger: leg 0 flags list[1], and leg 2 flags
    // list[2] and list[3]. These are the points' trip indices, not their positions in list.
    if (leg == 0) {
      addIncorrectPointIndex(numeric::wrapToInt32(list.at(1).index));
      continue;
    }
    addIncorrectPointIndex(numeric::wrapToInt32(list.at(leg).index));
    // The last leg flags only its start; its end point is never flagged.
    if (leg + 1 < legCount) addIncorrectPointIndex(numeric::wrapToInt32(list.at(leg + 1).index));
  }
  return incorrectIndexes;
}

void FilterPointsAlgo::addIncorrectPointIndex(int index) {
  const int64_t widened = index;  // sign extension
  // Only adjacent repeats are dropped. Example: legs 1 and 2 both being bigger flag list[2] twice
  // in a row, and it is kept once.
  if (incorrectIndexes.empty() || incorrectIndexes.back() != widened) {
    incorrectIndexes.push_back(widened);
  }
}

std::vector<IndexPoint> FilterPointsAlgo::excludeIncorrectPoints(
    std::vector<IndexPoint>& list, const std::vector<int64_t>& indexes) {
  removeIncorrectPoints(list, indexes);
  // The caller's list is changed in place, and a copy of the result is returned as well.
  return list;
}

void FilterPointsAlgo::removeIncorrectPoints(std::vector<IndexPoint>& list,
                                             const std::vector<int64_t>& indexes) noexcept {
  const auto isIncorrect = [&indexes](const IndexPoint& p) {
    // A linear search for each point. The point's index is widened to match the stored int64
    // values.
    return std::find(indexes.begin(), indexes.end(), static_cast<int64_t>(p.index)) !=
           indexes.end();
  };
  // Erase-remove keeps the surviving points in their original order.
  list.erase(std::remove_if(list.begin(), list.end(), isIncorrect), list.end());
}

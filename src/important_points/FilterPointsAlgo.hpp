// Detection of detours and the refinement state of one facade.
//
// Detection compares the road distance of every leg of the important points
// with its approximation along the recorded trip and, at every change between
// normal and significantly longer legs (never at the first leg), remembers the
// three important points around it (a SuspectedIndexSet) and the pair of
// points whose bypass is to be routed. Refinement turns the bypass distances
// into the trip indices of incorrect points.
//
// Copies are member-wise: lists are copied, the distance calculator shared.
// Distances are metres.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geo/DistanceCalculator.hpp"
#include "important_points/SuspectedIndexSet.hpp"
#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"

class RAZAZOZOVU_EXPORT FilterPointsAlgo {
 public:
  // detectionState values.
  static constexpr int32_t DETECTION_START = 0;  // no leg judged yet
  static constexpr int32_t IN_BIGGER_RUN = 1;    // the last leg was significantly longer
  static constexpr int32_t IN_NORMAL_RUN = 2;    // the last leg was normal

  // How refinement finds the points of the sets in the important-point list.
  enum class SetLookup {
    EXACT_POSITIONS,  // the list is the one detection saw, unchanged
    BY_TRIP_INDEX,    // the list has changed since; sets whose points are gone are skipped
  };

  explicit FilterPointsAlgo(std::shared_ptr<DistanceCalculator> calculator);

  // approximateDistances = the calculator's distances of list's legs (odd legs
  // -1 unless everySegment); an empty or one-point list gives none.
  const std::vector<int64_t>& calcApproximateDistances(
      const std::vector<razazozovu::RoadEventPoint>& points, const std::vector<IndexPoint>& list,
      bool everySegment);

  // Detection over the legs of list (leg i joins list[i] and list[i + 1]):
  // replaces the pairs and sets and returns a copy of the pairs. Throws
  // std::logic_error when the two distance lists differ in length (nothing
  // changes then).
  std::vector<IndexPoint> getPointsOfSuspectedDistances(
      const std::vector<razazozovu::RoadEventPoint>& points,
      const std::vector<int64_t>& legDistances, const std::vector<int64_t>& approximations,
      const std::vector<IndexPoint>& list);

  // Appends list[i - 1] and list[i + 1] to the pairs.
  void updateSuspectedPoints(size_t i, const std::vector<IndexPoint>& list);
  // Appends the set for leg i.
  void updateIndexSet(const std::vector<int64_t>& legDistances,
                      const std::vector<int64_t>& approximations,
                      const std::vector<IndexPoint>& list, size_t i,
                      SuspectedIndexSet::DistanceTest test);

  // approximateDistance * coefficient < directionDistance.
  static bool isDirectionDistanceSignificantlyBigger(double directionDistance,
                                                     double approximateDistance,
                                                     double coefficient);

  // Set k's bypass is leg 2k of the suspected-pair requests: legDistances and
  // approximations are those legs' road distances and approximations, all of
  // them or the first ones (a set whose bypass is beyond them is left). A set
  // whose bypass was not measured (-1) is skipped. Fills incorrectIndexes
  // with every set's getRemoveIndex, a repeat of the last entry left out;
  // kept marks land on the entries of importantPoints. Throws
  // std::logic_error when the two lists differ in length.
  const std::vector<int64_t>& getIncorrectIndexesBySuspectedPoints(
      const std::vector<int64_t>& legDistances, const std::vector<int64_t>& approximations,
      std::vector<IndexPoint>& importantPoints, SetLookup lookup);

  // The leg-wise check: for every significantly longer leg i, the point after
  // the first leg, or the two ends of any other leg (the last leg's end
  // excepted). Throws std::logic_error when the two lists differ in length.
  const std::vector<int64_t>& getIncorrectIndexesByImportantPoints(
      const std::vector<int64_t>& legDistances, const std::vector<int64_t>& approximations,
      const std::vector<IndexPoint>& list);

  // Appends index (sign-extended) unless it equals the last entry.
  void addIncorrectPointIndex(int index);

  // Removes from list, keeping the order, every entry whose index occurs in
  // indexes; returns a copy of the reduced list.
  static std::vector<IndexPoint> excludeIncorrectPoints(std::vector<IndexPoint>& list,
                                                        const std::vector<int64_t>& indexes);
  // The removal of excludeIncorrectPoints alone: allocates nothing, so it
  // cannot fail halfway.
  static void removeIncorrectPoints(std::vector<IndexPoint>& list,
                                    const std::vector<int64_t>& indexes) noexcept;

  const std::vector<IndexPoint>& getSuspectedPoints() const { return suspectedPoints; }
  const std::vector<SuspectedIndexSet>& getIndexSets() const { return indexSets; }
  const std::vector<int64_t>& getApproximateDistances() const { return approximateDistances; }
  const std::shared_ptr<DistanceCalculator>& getDistanceCalculator() const {
    return distanceCalculator;
  }
  int32_t getDetectionState() const { return detectionState; }
  const std::vector<int64_t>& getIncorrectIndexes() const { return incorrectIndexes; }

 private:
  std::vector<IndexPoint> suspectedPoints;
  std::vector<SuspectedIndexSet> indexSets;
  std::vector<int64_t> approximateDistances;
  int32_t detectionState = DETECTION_START;
  std::vector<int64_t> incorrectIndexes;
  std::shared_ptr<DistanceCalculator> distanceCalculator;
};

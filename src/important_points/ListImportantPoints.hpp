// The important-points facade: one recorded trip, its important points and
// what the directions pipeline derived from them.
//
// setRoadEventPoints cleans the trip's GPS fixes (TripCleaner, by the
// settings) and chooses the important points with the greedy selection;
// getImportantPoints cuts them into chained requests; the three computing
// operations (getPointsOfSuspectedDistances, refineRoadEventPoints,
// refinePointsWithTurnFilter) record their failures instead of throwing.
// Each takes one value per leg of its list (the important points, or the
// suspected pairs for refineRoadEventPoints), or one per leg that the list's
// requests carry when those are fewer: a caller that answers every leg of
// every request never gets a count error. Legs beyond the requests are left
// as they are (with the default settings only the suspected pairs can
// outnumber their requests; the important points can when the maximum
// request count was lowered after the template was made).
// A failed operation, memory running out included, leaves the trip, the
// important points, their kept marks and the last refinement's indices as
// they were (a failed detection leaves no suspected pairs, as the detection
// clears them first), so the facade can go on.
//
// Facades come from ListImportantPointsInterface::get as copies of one
// process-wide template made on the first call. Every copy owns its trip and
// lists; all of them share the template's one adaptive distance calculator,
// which measures for several threads at once, so facades may work on
// different threads in parallel. A facade must be used by one thread at a
// time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "important_points/DroppedFixes.hpp"
#include "important_points/FilterPointsAlgo.hpp"
#include "razazozovu/Export.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "records/IndexPoint.hpp"
#include "spanning/GreedySpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT ListImportantPoints : public razazozovu::ListImportantPointsInterface {
 public:
  // Most points one road-directions request carries: origin, destination and
  // MAX_WAYPOINTS waypoints.
  static constexpr int32_t MAX_POINTS_PER_REQUEST = 10;
  static constexpr int32_t MAX_WAYPOINTS = 8;

  // The trip and what was derived from it.
  struct State {
    // The trip as last given to setRoadEventPoints, the fixes that cleaning
    // dropped masked in place (DroppedFixes): what the pipeline works on.
    std::vector<razazozovu::RoadEventPoint> points;
    // Ordered by index; chosen by setRoadEventPoints, only reduced afterwards.
    std::vector<IndexPoint> importantPoints;
    // The point pairs of the last detection, pair after pair.
    std::vector<IndexPoint> suspectedPoints;
    // Trip indices reported by the last successful refineRoadEventPoints.
    std::vector<int64_t> incorrectIndexes;
    // The fixes that cleaning dropped from points, with their values.
    DroppedFixes droppedFixes;
  };

  // An empty facade whose selection takes the maximum request count setting of
  // this moment; its filter gets a new adaptive distance calculator.
  ListImportantPoints();

  // The process-wide template every facade is copied from, made on the first
  // call (thread-safe) and never destroyed.
  static const ListImportantPoints& templateInstance();

  void setRoadEventPoints(const std::vector<razazozovu::RoadEventPoint>& points) override;
  // The same, keeping the given vector as the facade's trip instead of a
  // copy of it (the binding hands over the trip it has just converted).
  void setRoadEventPoints(std::vector<razazozovu::RoadEventPoint>&& points);
  // Storage for the next trip: empty, with the capacity of the trip that the
  // last setRoadEventPoints replaced (none at first), so that a facade given
  // trip after trip allocates only for a longer one. The binding converts
  // the next trip into it; the facade keeps nothing of it until it is handed
  // back through setRoadEventPoints.
  std::vector<razazozovu::RoadEventPoint> takeTripStorage() noexcept;
  std::vector<razazozovu::RoadEventPoint> getRoadEventPoints() override;
  std::vector<std::vector<razazozovu::LatLng>> getImportantPoints() override;
  std::vector<int64_t> refinePointsWithTurnFilter(const std::vector<int64_t>& legDistances,
                                                  const std::vector<double>& turnScores) override;
  std::vector<std::vector<razazozovu::LatLng>> getPointsOfSuspectedDistances(
      const std::vector<int64_t>& legDistances) override;
  std::vector<int64_t> refineRoadEventPoints(const std::vector<int64_t>& legDistances) override;
  std::vector<int64_t> getImportantPointIndices() override;
  bool hasError() override;
  std::string getErrorMessage() override;
  std::vector<int64_t> getDroppedPointIndices() override;

  // The approximations of the legs of the suspected-pair requests (bypasses
  // measured, joining legs -1), metres: what refineRoadEventPoints compares
  // the bypass distances with.
  virtual std::vector<int64_t> getApproximateSuspectedDistances();

  // Cuts list into chained requests of up to pointsPerRequest points, each
  // starting with the previous one's last point; getMaxRequestCount is read
  // before every request, so 0 or a negative count gives no request.
  std::vector<std::vector<razazozovu::LatLng>> splitSpanningPoints(
      const std::vector<IndexPoint>& list) const;

  const State& getState() const { return state; }
  const GreedySpanningPointsAlgorithm& getSpanningAlgorithm() const { return spanningAlgorithm; }
  const FilterPointsAlgo& getFilter() const { return filter; }

 private:
  // Records a failure of a computing operation and logs it at error level.
  void recordError(const std::exception& failure);
  // Removes the points named by indexes from the important points; a change
  // starts a new generation of the list.
  void excludeFromImportantPoints(const std::vector<int64_t>& indexes) noexcept;
  // Legs between the consecutive points of a list of count points that its
  // requests carry, with the maximum request count of this moment: count - 1
  // while every point is in a request.
  size_t carriedLegCount(size_t count) const;

  GreedySpanningPointsAlgorithm spanningAlgorithm;
  FilterPointsAlgo filter;
  int32_t pointsPerRequest = MAX_POINTS_PER_REQUEST;
  bool errorFlag = false;
  std::string errorMessage;
  State state;
  // The storage of the trip replaced last, emptied (see takeTripStorage): a
  // facade given several trips holds the storage of two.
  std::vector<razazozovu::RoadEventPoint> spareTrip;
  // Incremented whenever state.importantPoints gets other entries (a new trip
  // or a refinement that removed points). The filter's suspected sets were
  // made on generation setsGeneration: while the two agree, the positions the
  // sets keep are exact.
  uint64_t importantPointsGeneration = 0;
  uint64_t setsGeneration = 0;
};

// The trip-directions post-processing service.
//
// A facade holds one trip: it chooses the trip's important points, cuts them
// into chained road-directions requests (at most 10 points each), finds legs
// whose road distance is significantly longer than the recorded trip suggests,
// asks for bypasses around them and drops the points that caused them.
// Distances are metres, one per leg in route order.
//
// The three computing operations (getPointsOfSuspectedDistances,
// refineRoadEventPoints, refinePointsWithTurnFilter) never throw for bad input:
// they record the failure (hasError, getErrorMessage) and return a fallback.
// A facade must be used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "razazozovu/Export.hpp"
#include "razazozovu/LatLng.hpp"
#include "razazozovu/RoadEventPoint.hpp"

namespace razazozovu {

class RAZAZOZOVU_EXPORT ListImportantPointsInterface {
 public:
  virtual ~ListImportantPointsInterface() = default;

  // Stores the trip and chooses its important points.
  virtual void setRoadEventPoints(const std::vector<RoadEventPoint>& points) = 0;
  // The trip exactly as last stored.
  virtual std::vector<RoadEventPoint> getRoadEventPoints() = 0;
  // The important points cut into chained requests.
  virtual std::vector<std::vector<LatLng>> getImportantPoints() = 0;
  // Drops important points by the turn score of each leg; returns their trip indices.
  virtual std::vector<int64_t> refinePointsWithTurnFilter(
      const std::vector<int64_t>& legDistances, const std::vector<double>& turnScores) = 0;
  // From the road distance of every leg, the bypass requests around detours.
  virtual std::vector<std::vector<LatLng>> getPointsOfSuspectedDistances(
      const std::vector<int64_t>& legDistances) = 0;
  // From the road distances of the bypass requests, the trip indices dropped.
  virtual std::vector<int64_t> refineRoadEventPoints(const std::vector<int64_t>& legDistances) = 0;
  // Trip positions of the important points, ascending.
  virtual std::vector<int64_t> getImportantPointIndices() = 0;
  // Whether the last computing operation failed, and why.
  virtual bool hasError() = 0;
  virtual std::string getErrorMessage() = 0;
  // Trip positions of the GPS fixes that cleaning dropped from the trip last
  // stored, ascending; empty while cleaning is off (TripDirectionSettings).
  // A dropped fix is never an important point.
  virtual std::vector<int64_t> getDroppedPointIndices() = 0;

  // A new, independent facade (logs "Init ListImportantPoints").
  static std::shared_ptr<ListImportantPointsInterface> get();
};

}  // namespace razazozovu

// A selection configured like the greedy one (points per request, request
// count) that selects exactly as the simple selection. Part of the native
// interface; the pipeline does not construct it.
#pragma once

#include <cstdint>
#include <vector>

#include "spanning/SimpleSpanningPointsAlgorithm.hpp"

class RAZAZOZOVU_EXPORT DivideSpanningPointsAlgorithm : public SimpleSpanningPointsAlgorithm {
 public:
  // Stores the configuration unchecked; maxPointsCount is their product,
  // saturating at the int32 limits.
  DivideSpanningPointsAlgorithm(int32_t pointsPerRequest, int32_t requestCount);

  // The simple selection of points; the configuration is not consulted.
  std::vector<IndexPoint> getSpanningPoints(
      const std::vector<razazozovu::RoadEventPoint>& points) override;

  int32_t getMaxPointsCount() const { return maxPointsCount; }
  int32_t getPointsInRequest() const { return pointsInRequest; }
  int32_t getMaxRequestCount() const { return maxRequestCount; }

 private:
  int32_t maxPointsCount;   // pointsInRequest * maxRequestCount (saturating)
  int32_t pointsInRequest;  // points one request may carry
  int32_t maxRequestCount;  // requests one trip may use
};

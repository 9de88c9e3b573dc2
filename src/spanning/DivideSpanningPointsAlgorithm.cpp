/*
 * Stores the request configuration, but its selection defers entirely to the simple selection, so
 * changing the points per request or the request count never changes the result.
 */
#include "spanning/DivideSpanningPointsAlgorithm.hpp"

#include "razazozovu/NumericConversion.hpp"

DivideSpanningPointsAlgorithm::DivideSpanningPointsAlgorithm(int32_t pointsPerRequest,
                                                             int32_t requestCount)
    : maxPointsCount(numeric::saturatingMultiply(pointsPerRequest, requestCount)),
      pointsInRequest(pointsPerRequest),
      maxRequestCount(requestCount) {}

std::vector<IndexPoint> DivideSpanningPointsAlgorithm::getSpanningPoints(
    const std::vector<razazozovu::RoadEventPoint>& points) {
  return SimpleSpanningPointsAlgorithm::getSpanningPoints(points);
}

// Says how much a trip looks like a subway ride and like a flight.
//
// Stateless; may be called from any thread.
#pragma once

#include <memory>
#include <vector>

#include "razazozovu/Export.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/TransportationParams.hpp"
#include "razazozovu/TransportationResult.hpp"

namespace razazozovu {

class RAZAZOZOVU_EXPORT TransportationClassifierInterface {
 public:
  virtual ~TransportationClassifierInterface() = default;

  // Always three entries: (SUBWAY, confidence), (PLANE, confidence),
  // (the motion-activity setting, 1.0).
  virtual std::vector<TransportationResult> classify(const std::vector<RoadEventPoint>& points,
                                                     const TransportationParams& params) = 0;

  static std::shared_ptr<TransportationClassifierInterface> get();
};

}  // namespace razazozovu

// A directions service that answers each distinct request once and replays
// the answer afterwards, so that a benchmark repeating the same trip pays for
// the simulated routing only on its first round.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "razazozovu/LatLng.hpp"
#include "sim/DirectionsService.hpp"

namespace bench {

// The legs of a run of requests, in route order.
struct RoutedLegs {
  std::vector<int64_t> distances;  // metres
  std::vector<double> turnScores;
};

class RecordedDirections {
 public:
  explicit RecordedDirections(const sim::City& city) : service_(city) {}

  // The legs of every request, one after another.
  RoutedLegs route(const std::vector<std::vector<razazozovu::LatLng>>& requests);

 private:
  // A request as exact values: latitude, longitude and speed of each point.
  using RequestKey = std::vector<std::array<double, 3>>;

  sim::DirectionsService service_;
  std::map<RequestKey, RoutedLegs> answers_;
};

}  // namespace bench

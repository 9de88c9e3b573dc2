// Recorded trips for the benchmarks, made with the scenario library.
//
// tripOfSize(n) is a day's drive through a simulated city (a GPS fix every
// second, cornering and hard-braking points, a few glitches), cut to n
// points, or repeated back to back (each copy a day later) when n is longer
// than one day. Every trip is built on first use and kept for the run.
#pragma once

#include <cstddef>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"
#include "sim/Scenario.hpp"

namespace bench {

const std::vector<razazozovu::RoadEventPoint>& tripOfSize(size_t pointCount);

// tripOfSize(n) with no more than FEW_CORNERING_POINTS of its CORNERING
// points kept, spread over the trip; the others become GPS fixes. Few enough
// that the selection takes every point that follows one.
constexpr size_t FEW_CORNERING_POINTS = 8;
const std::vector<razazozovu::RoadEventPoint>& fewCorneringTripOfSize(size_t pointCount);

// The day's drive that tripOfSize cuts or repeats, with its city and the
// driving events it reported.
const sim::Scenario& dayScenario();

// A scenario of the given length in minutes (seed 1, three glitches), built on
// first use and kept for the run.
const sim::Scenario& scenarioOfMinutes(int minutes);

// Trip size as the library holds it: bytes of its points.
inline double tripBytes(const std::vector<razazozovu::RoadEventPoint>& trip) {
  return static_cast<double>(trip.size() * sizeof(razazozovu::RoadEventPoint));
}

}  // namespace bench

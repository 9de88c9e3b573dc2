// A simulated city: a street grid with irregular blocks around an origin.
//
// Streets run east-west and north-south; the distance between neighbouring
// parallel streets varies (some blocks are much shorter or longer than the
// usual one), intersections sit a few metres off the ideal grid, and a share of
// street segments is missing, merging blocks, without leaving a dead end or
// cutting the network in two. Deterministic for a seed.
#pragma once

#include <cstdint>

#include "LocalFrame.hpp"
#include "RoadGraph.hpp"

namespace sim {

struct CityParams {
  double originLat = 39.7392;  // degrees; the grid's south-west corner
  double originLng = -104.9903;
  int eastWestStreets = 22;
  int northSouthStreets = 22;
  double blockWidth = 150.0;          // metres between north-south streets, usual
  double blockHeight = 120.0;         // metres between east-west streets, usual
  double irregularBlockShare = 0.25;  // blocks drawn from 0.6 to 1.7 times the usual size
  double missingSegmentShare = 0.08;
  double intersectionJitter = 4.0;  // metres, each axis
  uint64_t seed = 1;
};

struct City {
  LocalFrame frame;
  RoadGraph roads;
};

City buildCity(const CityParams& params);

}  // namespace sim

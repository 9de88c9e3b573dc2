// The GPS faults phones really make, added to a drive on real roads, each
// with its ground truth: which points of the faulty drive it displaced.
//
//   spike      one fix shown 100 to 400 m away, on a road there
//   burst      3 to 10 consecutive fixes 30 to 150 m off, the error correlated
//   barrier    1 to 3 fixes on a road near in a straight line but far by road
//              (at least 3 times as far plus 300 m, or not routable): the other
//              carriageway, a one-way street the other way, across the river
//   tunnel     no point at all inside tunnels, then a jump: the first fixes
//              after one lag 40 to 150 m behind, converging
//   drift      while the car stands still for 15 s or more, the fixes wander
//              in a random walk of 5 to 40 m
//   coldstart  the first fixes of the trip 200 to 600 m off, converging
//
// Faults never overlap. Deterministic for a seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Drive.hpp"
#include "RoadCity.hpp"
#include "RoadDrive.hpp"

namespace sim {

enum class FaultKind { SPIKE, BURST, BARRIER, TUNNEL, DRIFT, COLDSTART };

const char* faultName(FaultKind kind);

struct FaultPlan {
  int spikes = 0;
  int bursts = 0;
  int barriers = 0;
  bool tunnels = false;          // every tunnel the drive goes through
  bool drift = false;            // every stop long enough
  double coldStartChance = 0.0;  // of a cold start at the trip's beginning
};

// What recorded phone tracks show: outages in tunnels, drift while stopped,
// a burst and a barrier fault every 10 minutes, a cold start in 3 trips of
// 10, and no spike.
FaultPlan realisticFaults(double minutes);

// "mix" (realisticFaults), "none", or a comma-separated list of fault names,
// spike, burst and barrier with an optional count (burst=2; 1 when not
// given). Throws std::invalid_argument naming what it does not know.
FaultPlan parseFaultPlan(const std::string& text, double minutes);

struct Fault {
  FaultKind kind = FaultKind::SPIKE;
  std::vector<size_t> indices;  // positions in the faulty drive's points, ascending
};

struct FaultyDrive {
  Drive drive;                // glitches: every displaced point, ascending
  std::vector<Fault> faults;  // in the order they were made
};

FaultyDrive addFaults(const RoadDrive& clean, RoadCity& city, const FaultPlan& plan, uint64_t seed);

}  // namespace sim

// Cleaning on simulated drives: a clean drive keeps every fix, and the
// simulator's glitches (a fix shown on a neighbouring street) are dropped.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "important_points/TripCleaner.hpp"
#include "sim/Scenario.hpp"

namespace {

TripCleaner::Parameters everyPart() {
  TripCleaner::Parameters parameters;
  parameters.bursts = true;
  parameters.speeds = true;
  parameters.stopDrift = true;
  return parameters;
}

sim::Drive drive(uint64_t seed, int glitches) {
  sim::ScenarioParams params;
  params.seed = seed;
  params.minutes = 10.0;
  params.glitches = glitches;
  return sim::makeScenario(params).drive;
}

// Ten-minute drives through turns, traffic lights and hard braking, with a
// few metres of GPS noise and no fault.
TEST(TripCleaningOnDrives, CleanDrivesKeepEveryFix) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    EXPECT_EQ(TripCleaner(everyPart()).findDropped(drive(seed, 0).points), std::vector<size_t>{})
        << "seed " << seed;
  }
}

TEST(TripCleaningOnDrives, GlitchesAreDropped) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    const sim::Drive glitchy = drive(seed, 3);
    EXPECT_EQ(TripCleaner(everyPart()).findDropped(glitchy.points), glitchy.glitches)
        << "seed " << seed;
  }
}

}  // namespace

/*
 * Scans a speed trace sampled every 0.1 s for runs whose one-second speed change stays past 0.6
 * m/s in one direction. Each run is reported as one event, placed at and sized by its strongest
 * second in g.
 */
#include "SpeedChanges.hpp"

#include <cmath>
#include <cstddef>

namespace sim {

namespace {
constexpr size_t kStepsPerSecond = 10;
constexpr int64_t kMillisecondsPerStep = 100;
constexpr double kGravity = 9.81;
constexpr double kThreshold = 0.6;  // m/s in one second
constexpr double kHardBrake = 0.4;  // g
}  // namespace

std::vector<SpeedChange> speedChanges(const std::vector<double>& speeds, int64_t startTime) {
  std::vector<SpeedChange> changes;
  // The change across the ten steps from i, which is one second; every caller keeps i + 10 inside
  // the trace.
  const auto perSecond = [&](size_t i) { return speeds[i + kStepsPerSecond] - speeds[i]; };
  // A trace of ten samples or fewer gives no events.
  for (size_t k = 0; k + kStepsPerSecond < speeds.size();) {
    const double a = perSecond(k);
    if (std::abs(a) < kThreshold) {
      ++k;
      continue;
    }
    // The first step's sign fixes the run's direction, so a braking run ends where speeding up
    // begins instead of merging with it.
    const bool braking = a < 0.0;
    size_t peak = k;
    size_t end = k;
    while (end + kStepsPerSecond < speeds.size() &&
           (braking ? perSecond(end) < -kThreshold : perSecond(end) > kThreshold)) {
      if (std::abs(perSecond(end)) > std::abs(perSecond(peak))) peak = end;
      ++end;
    }
    SpeedChange change;
    // Example: a peak at step 30 gives step 35, the middle of the second from step 30 to 40, and a
    // time of startTime + 3500 ms.
    change.step = static_cast<int64_t>(peak + kStepsPerSecond / 2);
    // Example: a drop of 4.9 m/s in one second gives 0.5 g, which is hard braking because it is at
    // least 0.4.
    const double g = std::abs(perSecond(peak)) / kGravity;
    change.event = {startTime + change.step * kMillisecondsPerStep,
                    braking ? DrivingEventKind::HARD_BRAKE : DrivingEventKind::SPEED_CHANGE, g};
    change.hardBrake = braking && g >= kHardBrake;
    changes.push_back(change);
    // The scan resumes at the first step past the run, so no step counts in two events.
    k = end;
  }
  return changes;
}

}  // namespace sim

/*
 * Builds one seed's trip in one of two ways: in a freshly generated street grid when no city is
 * held, or by driving a real city and then adding faults to that clean drive. The grid path
 * accepts only spike faults, whose indices come from the drive's glitches. The city path parses
 * the full fault plan and takes its fault truth from addFaults. directions must match the way the
 * trip was made: for a grid trip it reads the trip's own grid pointer.
 */
#include "TripWorld.hpp"

#include <stdexcept>

#include "DirectionsService.hpp"
#include "RoadDrive.hpp"
#include "RoutinoDirections.hpp"
#include "Scenario.hpp"

namespace sim {

namespace {

// The grid makes one kind of fault: "none", "spike" or "spike=N" replace the
// glitch count; "mix" keeps it.
int gridGlitchCount(const TripSettings& settings) {
  // Example: "spike=5" yields 5 and "none" yields the plan's spike count, while "mix" keeps
  // gridGlitches.
  if (settings.faults == "mix") return settings.gridGlitches;
  const FaultPlan plan = parseFaultPlan(settings.faults, settings.minutes);
  // Any fault kind besides spikes is refused, because the grid scenario cannot produce it.
  if (plan.bursts > 0 || plan.barriers > 0 || plan.tunnels || plan.drift ||
      plan.coldStartChance > 0.0) {
    throw std::invalid_argument("the street grid makes only spike faults, not \"" +
                                settings.faults + "\"");
  }
  return plan.spikes;
}

}  // namespace

SimulatedTrip TripWorld::makeTrip(const TripSettings& settings, uint64_t seed) const {
  SimulatedTrip trip;
  trip.seed = seed;
  if (city_ == nullptr) {
    Scenario scenario = makeScenario({seed, settings.minutes, gridGlitchCount(settings)});
    trip.drive = std::move(scenario.drive);
    // Each grid glitch becomes a single-index SPIKE fault, so both paths report faults in the same
    // form.
    for (size_t index : trip.drive.glitches) trip.faults.push_back({FaultKind::SPIKE, {index}});
    trip.frame = scenario.city.frame;
    // The grid moves into a shared pointer held by the trip. It then outlives the scenario, and
    // directions can build the trip's service from it later.
    trip.grid = std::make_shared<const City>(std::move(scenario.city));
    return trip;
  }
  const FaultPlan plan = parseFaultPlan(settings.faults, settings.minutes);
  RoadDriveParams params;
  params.minutes = settings.minutes;
  params.seed = seed;
  const RoadDrive clean = simulateRoadDrive(*city_, params);
  FaultyDrive faulty = addFaults(clean, *city_, plan, seed);
  trip.drive = std::move(faulty.drive);
  trip.faults = std::move(faulty.faults);
  trip.frame = city_->network().frame();
  return trip;
}

std::unique_ptr<RoadDirections> TripWorld::directions(const SimulatedTrip& trip) const {
  // Grid trips depend on trip.grid having been set by makeTrip.
  if (city_ == nullptr) return std::make_unique<DirectionsService>(*trip.grid);
  return std::make_unique<RoutinoDirections>(city_->router(), city_->network().frame());
}

}  // namespace sim

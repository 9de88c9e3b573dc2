// Where the evaluation, the demo and `simulate` get their trips: one seed's
// simulated drive with its GPS faults (and their ground truth), in the
// street grid or in a real city, and the directions service that answers for
// that city.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CityGrid.hpp"
#include "Drive.hpp"
#include "GpsFaults.hpp"
#include "LocalFrame.hpp"
#include "RoadCity.hpp"
#include "RoadDirections.hpp"

namespace sim {

// What to simulate for every seed.
struct TripSettings {
  double minutes = 10.0;
  // Street grid: single-fix spikes per trip. Real city: a fault plan as
  // parseFaultPlan reads it ("mix", "none", "burst=2,tunnel", ...).
  int gridGlitches = 3;
  std::string faults = "mix";
};

// One seed's trip: the recorded points with their truth and faults.
struct SimulatedTrip {
  uint64_t seed = 0;
  Drive drive;                       // glitches: every point any fault displaced
  std::vector<Fault> faults;         // ground truth, by kind
  LocalFrame frame;                  // of the drive's positions and route
  std::shared_ptr<const City> grid;  // the seed's street grid; null in a real city
};

// Makes trips in the street grid (a new grid for every seed, as the
// scenarios do) or in one real city, and the directions service for them.
class TripWorld {
 public:
  // The street grid.
  TripWorld() = default;
  // A real city; it must outlive the world.
  explicit TripWorld(RoadCity& city) : city_(&city) {}

  // Throws std::invalid_argument for a trip length, glitch count or fault
  // plan that cannot be simulated.
  SimulatedTrip makeTrip(const TripSettings& settings, uint64_t seed) const;
  // A fresh service (its request count starts at 0) for the trip's city.
  std::unique_ptr<RoadDirections> directions(const SimulatedTrip& trip) const;

 private:
  RoadCity* city_ = nullptr;
};

}  // namespace sim

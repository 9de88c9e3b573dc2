// A real router over real roads: Routino (libroutino, AGPL-3, linked into the
// simulation and the desktop tools only, never into the shipped library) on a
// database that scripts/fetch-city.sh builds, with the motorcar profile of
// /usr/share/routino: the quickest route, honouring one-way streets, access
// tags and road classes.
//
// It routes one leg per call: given several waypoints at once Routino has
// crashed when two consecutive ones snapped to the same place. A leg's length
// is measured along its own geometry, because the distances Routino reports
// are rounded down on every segment (some 15 % short on a database with a
// node every 5 m). Not thread-safe: Routino keeps process-wide state.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "LocalFrame.hpp"

namespace sim {

// A junction where the route's description says to turn (or go straight on).
struct RouteTurn {
  size_t pathIndex = 0;  // the junction's point in RouterLeg::path
  double degrees = 0.0;  // right positive
};

// One leg as the router drives it.
struct RouterLeg {
  bool routed = false;            // false: no road near a point, or no legal way between them
  std::vector<GeoPosition> path;  // from the start, snapped onto a road, to the end, every node
  std::vector<double> along;      // metres from the start at each path point, great circle
  std::vector<RouteTurn> turns;   // at each junction the route describes

  double metres() const { return along.empty() ? 0.0 : along.back(); }
};

class RoutinoRouter {
 public:
  // Loads `directory`/`prefix`-*.mem. Throws std::runtime_error naming them
  // when the database, or Routino's profiles and translations, cannot be loaded.
  RoutinoRouter(const std::string& directory, const std::string& prefix);
  ~RoutinoRouter();
  RoutinoRouter(const RoutinoRouter&) = delete;
  RoutinoRouter& operator=(const RoutinoRouter&) = delete;

  RouterLeg route(GeoPosition from, GeoPosition to);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace sim

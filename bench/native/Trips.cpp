/*
 * Builds each trip or scenario on first request and caches it in a function-local static map keyed
 * by size or minutes. The returned references stay valid for the run because map nodes never move.
 * fewCorneringTripOfSize copies tripOfSize's trip, and tripOfSize cuts dayScenario's drive.
 */
#include "Trips.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace bench {

namespace {

constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;
constexpr int DAY_MINUTES = 24 * 60;

}  // namespace

const sim::Scenario& dayScenario() { return scenarioOfMinutes(DAY_MINUTES); }

const std::vector<razazozovu::RoadEventPoint>& tripOfSize(size_t pointCount) {
  static std::map<size_t, std::vector<razazozovu::RoadEventPoint>> trips;
  auto found = trips.find(pointCount);
  if (found != trips.end()) return found->second;
  const std::vector<razazozovu::RoadEventPoint>& day = dayScenario().drive.points;
  std::vector<razazozovu::RoadEventPoint> trip;
  trip.reserve(pointCount);
  // Example: for a day of d points and n = 2d + 5, copies 0 and 1 are whole and copy 2 contributes
  // 5 points, with times shifted by 0, 1 and 2 days.
  for (int64_t dayShift = 0; trip.size() < pointCount; dayShift += DAY_MS) {
    for (size_t i = 0; i < day.size() && trip.size() < pointCount; ++i) {
      razazozovu::RoadEventPoint point = day[i];
      point.time += dayShift;
      trip.push_back(point);
    }
  }
  return trips.emplace(pointCount, std::move(trip)).first->second;
}

const std::vector<razazozovu::RoadEventPoint>& fewCorneringTripOfSize(size_t pointCount) {
  static std::map<size_t, std::vector<razazozovu::RoadEventPoint>> trips;
  auto found = trips.find(pointCount);
  if (found != trips.end()) return found->second;
  std::vector<razazozovu::RoadEventPoint> trip = tripOfSize(pointCount);
  const auto isCornering = [](const razazozovu::RoadEventPoint& p) {
    return p.mtype == razazozovu::PointType::CORNERING;
  };
  const size_t cornering =
      static_cast<size_t>(std::count_if(trip.begin(), trip.end(), isCornering));
  // Rounding up keeps at most FEW_CORNERING_POINTS. For example, 20 cornering points give a stride
  // of 3, so seen values 0, 3, … 18 are kept, which is 7 points. With none, the stride is 0, but
  // isCornering short-circuits before the modulo.
  const size_t stride = (cornering + FEW_CORNERING_POINTS - 1) / FEW_CORNERING_POINTS;
  size_t seen = 0;
  for (razazozovu::RoadEventPoint& point : trip) {
    if (isCornering(point) && seen++ % stride != 0) point.mtype = razazozovu::PointType::GPS_FIX;
  }
  return trips.emplace(pointCount, std::move(trip)).first->second;
}

const sim::Scenario& scenarioOfMinutes(int minutes) {
  static std::map<int, std::unique_ptr<sim::Scenario>> scenarios;
  // operator[] inserts a null pointer on the first request, and the next line fills it.
  std::unique_ptr<sim::Scenario>& scenario = scenarios[minutes];
  if (!scenario) {
    scenario =
        std::make_unique<sim::Scenario>(sim::makeScenario({1, static_cast<double>(minutes), 3}));
  }
  return *scenario;
}

}  // namespace bench

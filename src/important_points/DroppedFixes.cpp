/*
 * Masks chosen trip points in place by zeroing their coordinates. Each original is kept with its
 * position, so putBack can restore the trip and indices can report what was dropped.
 */
#include "important_points/DroppedFixes.hpp"

using razazozovu::RoadEventPoint;

DroppedFixes DroppedFixes::takeOut(std::vector<RoadEventPoint>& trip,
                                   const std::vector<size_t>& positions) {
  DroppedFixes dropped;
  dropped.fixes.reserve(positions.size());
  for (size_t position : positions) {
    // at() throws std::out_of_range for a position past the trip's end.
    RoadEventPoint& point = trip.at(position);
    // The copy is taken before zeroing, so it holds the real coordinates.
    dropped.fixes.push_back({position, point});
    point.lat = 0.0;
    point.lng = 0.0;
  }
  return dropped;
}

void DroppedFixes::putBack(std::vector<RoadEventPoint>& trip) const {
  // Whole points are assigned back, in the order they were taken out.
  for (const Fix& fix : fixes) trip.at(fix.position) = fix.original;
}

std::vector<int64_t> DroppedFixes::indices() const {
  std::vector<int64_t> result;
  result.reserve(fixes.size());
  for (const Fix& fix : fixes) result.push_back(static_cast<int64_t>(fix.position));
  return result;
}

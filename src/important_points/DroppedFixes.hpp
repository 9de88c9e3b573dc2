// The GPS fixes that cleaning took out of a trip, and how the facade keeps
// such a trip.
//
// A dropped fix stays at its position as a point without a usable location
// (latitude and longitude 0; time, speed and type unchanged). So every point
// keeps its index in the caller's trip, no selection can choose a dropped fix
// (selections skip points without a usable location), and the legs between
// important points are measured between the fixes that remain. The original
// fixes are kept to give the trip back exactly as the caller passed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

class DroppedFixes {
 public:
  DroppedFixes() = default;

  // Masks the points of trip at positions (ascending, each inside trip) and
  // keeps their original values.
  static DroppedFixes takeOut(std::vector<razazozovu::RoadEventPoint>& trip,
                              const std::vector<size_t>& positions);

  // Puts the original points back into trip, the trip they were taken out of.
  void putBack(std::vector<razazozovu::RoadEventPoint>& trip) const;

  // Trip positions of the dropped fixes, ascending.
  std::vector<int64_t> indices() const;

  bool empty() const { return fixes.empty(); }

 private:
  struct Fix {
    size_t position;
    razazozovu::RoadEventPoint original;
  };
  std::vector<Fix> fixes;
};

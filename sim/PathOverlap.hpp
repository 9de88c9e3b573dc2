// How closely two road paths agree: the share of one path's length that lies
// within a distance of the other, as an overlay of the two would show it.
#pragma once

#include <vector>

#include "LocalFrame.hpp"

namespace sim {

// Share (0 to 1) of `path`'s length within `tolerance` metres of `reference`,
// measured at a point every few metres along `path`. 1 for a path without
// length; 0 when the reference has no segment.
double shareWithin(const std::vector<Vec2>& path, const std::vector<Vec2>& reference,
                   double tolerance);

}  // namespace sim

/*
 * Weighs a turn by its absolute angle, so -30 degrees scores 0.5.
 */
#include "RoadDirections.hpp"

#include <cmath>

namespace sim {

double turnWeight(double angleDegrees) {
  const double angle = std::abs(angleDegrees);
  if (angle >= 45.0) return 1.0;
  if (angle >= 20.0) return 0.5;
  return 0.0;
}

}  // namespace sim

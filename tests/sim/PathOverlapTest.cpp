/*
 * Checks sim::shareWithin, the fraction of a path's length that lies within a distance of a
 * reference polyline, against hand-worked cases and empty inputs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/PathOverlap.hpp"

namespace {

using sim::Vec2;

struct OverlapCase {
  const char* what;
  std::vector<Vec2> path;
  double share;  // of path within 25 m of the reference
};

// The reference: 1 km east, then 1 km north.
const std::vector<Vec2> kReference{{0, 0}, {1000, 0}, {1000, 1000}};

TEST(PathOverlapTest, ShareOfThePathNearTheReference) {
  // In the half-off case, 500 m along the reference plus the 25 m near each turn, out of a 1200 m
  // path, gives 550/1200.
  const OverlapCase cases[] = {
      {"the reference itself", kReference, 1.0},
      {"20 m beside it", {{0, 20}, {980, 20}, {980, 1000}}, 1.0},
      {"30 m beside it", {{0, 30}, {970, 30}}, 0.0},
      {"half along it, half 200 m off (25 m near at each turn)",
       {{0, 0}, {500, 0}, {500, 200}, {1000, 200}},
       550.0 / 1200.0},
      {"a cut corner: the diagonal leaves it", {{0, 0}, {1000, 1000}}, 2 * 25.0 * 1.41421 / 1414.2},
  };
  for (const OverlapCase& c : cases)
    EXPECT_NEAR(sim::shareWithin(c.path, kReference, 25.0), c.share, 0.02) << c.what;
}

TEST(PathOverlapTest, EmptyPathsHaveDefinedShares) {
  // An empty path counts as fully near, and an empty reference as near nowhere.
  EXPECT_EQ(sim::shareWithin({}, kReference, 25.0), 1.0);
  EXPECT_EQ(sim::shareWithin(kReference, {}, 25.0), 0.0);
}

}  // namespace

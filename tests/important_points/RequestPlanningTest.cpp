/*
 * Checks how ListImportantPoints cuts a list of important points into direction requests, and how
 * the maximum request count reaches it. Each table case builds an eastward trip and lists every
 * trip position. It calls splitSpanningPoints and compares each request, point by point, with an
 * expected position range. Requests hold 10 points, and each starts on the last point of the one
 * before, so starts step by 9; the count caps how many are made. A second test changes the count
 * between building two facades: selection keeps the count of construction, while planning reads
 * the current one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "TripPoints.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::LatLng;
using razazozovu::TripDirectionSettings;
using Range = std::pair<size_t, size_t>;  // positions first .. last - 1

// One table row: a trip of pointCount points, the count set before planning, and the expected
// position range of each request in order.
struct PlanningCase {
  const char* name;
  size_t pointCount;
  int32_t maxRequestCount;
  std::vector<Range> requests;
};

void PrintTo(const PlanningCase& c, std::ostream* os) { *os << c.name; }

class RequestPlanning : public SettingsTest, public ::testing::WithParamInterface<PlanningCase> {};

TEST_P(RequestPlanning, CutsTheListIntoChainedRequests) {
  const PlanningCase& c = GetParam();
  TripDirectionSettings::setMaxRequestCount(c.maxRequestCount);
  const auto trip = trip_points::eastward(c.pointCount);
  std::vector<uint32_t> positions;
  // Listing every position makes list position equal trip index, so trip[first + k] is the point
  // each request should carry.
  for (uint32_t k = 0; k < c.pointCount; ++k) positions.push_back(k);
  const std::vector<IndexPoint> list = trip_points::indexPoints(trip, positions);

  const ListImportantPoints facade;
  const std::vector<std::vector<LatLng>> requests = facade.splitSpanningPoints(list);

  ASSERT_EQ(requests.size(), c.requests.size());
  for (size_t r = 0; r < requests.size(); ++r) {
    const auto [first, end] = c.requests[r];
    // A request's size must match its range, so a too-short or too-long request stops the row
    // before points are compared.
    ASSERT_EQ(requests[r].size(), end - first) << "request " << r;
    for (size_t k = 0; k < requests[r].size(); ++k) {
      const LatLng& got = requests[r][k];
      const auto& want = trip[first + k];
      EXPECT_EQ(got.lat, want.lat);
      EXPECT_EQ(got.lng, want.lng);
      EXPECT_EQ(got.speed, want.speed) << "requests carry each point's speed";
    }
  }
}

// With 11 points the second request starts on point 9 and holds only points 9 and 10; with 64
// points the seventh starts on 54 and ends exactly at 64. A zero or negative count plans nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, RequestPlanning,
    ::testing::Values(
        PlanningCase{"Empty", 0, 7, {}}, PlanningCase{"OnePoint", 1, 7, {{0, 1}}},
        PlanningCase{"TenPoints", 10, 7, {{0, 10}}},
        PlanningCase{"ElevenPoints", 11, 7, {{0, 10}, {9, 11}}},
        PlanningCase{"SixtyFourPoints",
                     64,
                     7,
                     {{0, 10}, {9, 19}, {18, 28}, {27, 37}, {36, 46}, {45, 55}, {54, 64}}},
        // A list the selection no longer makes (it keeps at most 64 points):
        // planning itself still stops at 7 requests.
        PlanningCase{"SixtyFifthPointInNoRequest",
                     65,
                     7,
                     {{0, 10}, {9, 19}, {18, 28}, {27, 37}, {36, 46}, {45, 55}, {54, 64}}},
        PlanningCase{"TwoRequestsOfThirtyPoints", 30, 2, {{0, 10}, {9, 19}}},
        PlanningCase{"ZeroRequests", 30, 0, {}}, PlanningCase{"NegativeRequestCount", 30, -3, {}}),
    [](const ::testing::TestParamInfo<PlanningCase>& param) { return param.param.name; });

// getImportantPoints plans with the count of the moment, while the selection
// keeps the count its facade was made with.
class PlanningSettings : public SettingsTest {};

TEST_F(PlanningSettings, MaxRequestCountAtConstructionFixesSelectionNotPlanning) {
  const auto trip = trip_points::eastward(100);
  TripDirectionSettings::setMaxRequestCount(2);
  ListImportantPoints madeWithTwo;
  TripDirectionSettings::setMaxRequestCount(7);
  ListImportantPoints madeWithSeven;
  madeWithTwo.setRoadEventPoints(trip);
  madeWithSeven.setRoadEventPoints(trip);

  // Two requests carry 19 points: the edge zones shrink to 10 + 9 points
  // (the 12 + 11 of the setting used to be kept, beyond the requests).
  EXPECT_EQ(madeWithTwo.getImportantPointIndices().size(), 19u);
  // The facade built with seven requests keeps more than the 12 + 11 edge points.
  EXPECT_GT(madeWithSeven.getImportantPointIndices().size(), 23u);
  EXPECT_EQ(madeWithTwo.getImportantPoints().size(), 2u);  // 0-9, 9-18

  // Lowering the count after construction cuts both facades' plans to one request, whatever count
  // each was built with.
  TripDirectionSettings::setMaxRequestCount(1);
  EXPECT_EQ(madeWithTwo.getImportantPoints().size(), 1u);
  EXPECT_EQ(madeWithSeven.getImportantPoints().size(), 1u);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "geo/DistanceEarth.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/DivideSpanningPointsAlgorithm.hpp"
#include "spanning/GreedySpanningPointsAlgorithm.hpp"
#include "spanning/LocalMaximum.hpp"
#include "spanning/SpanningPointTerms.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;
using Indices = std::vector<uint32_t>;

constexpr int32_t kPointsInRequest = 10;
constexpr int32_t kRequestCount = 7;

RoadEventPoint at(double lat, double lng, PointType type = PointType::GPS_FIX) {
  return {lat, lng, 0, 10.0, type};
}

const RoadEventPoint kInvalid = at(0.0, 0.0);

// count points northwards along a meridian, about 111 m apart.
std::vector<RoadEventPoint> straightTrip(size_t count) {
  std::vector<RoadEventPoint> trip;
  for (size_t i = 0; i < count; ++i)
    trip.push_back(at(10.0 + 0.001 * static_cast<double>(i), 20.0));
  return trip;
}

Indices indicesOf(const std::vector<IndexPoint>& selected) {
  Indices indices;
  for (const IndexPoint& p : selected) indices.push_back(p.index);
  return indices;
}

// Appends first..last (both included) to indices.
Indices& range(Indices& indices, uint32_t first, uint32_t last, uint32_t stride = 1) {
  for (uint32_t i = first; i <= last; i += stride) indices.push_back(i);
  return indices;
}

Indices selectGreedy(const std::vector<RoadEventPoint>& points,
                     int32_t pointsInRequest = kPointsInRequest,
                     int32_t requestCount = kRequestCount) {
  GreedySpanningPointsAlgorithm greedy(pointsInRequest, requestCount);
  return indicesOf(greedy.getSpanningPoints(points));
}

Indices selectSimple(const std::vector<RoadEventPoint>& points) {
  SimpleSpanningPointsAlgorithm simple;
  return indicesOf(simple.getSpanningPoints(points));
}

class GreedySpanningPoints : public SettingsTest {};

TEST_F(GreedySpanningPoints, HundredPointTripKeepsEdgesAndSpreadsTheRest) {
  // Local maximum 64: 23 edge points and R = 40 for spacing. The spacing is
  // L / 40 = 1.9 gaps (76 gaps from candidate 12 to 88); the first gap runs
  // from point 0 to candidate 13, so 12 and then 13 are taken, then every
  // second point while R lasts.
  Indices expected;
  range(expected, 0, 13);
  range(expected, 15, 87, 2);
  range(expected, 89, 99);
  const Indices selected = selectGreedy(straightTrip(100));
  EXPECT_EQ(selected, expected);
  EXPECT_LE(selected.size(), 63u);
}

// Trips of up to 70 points used to take the simple selection even beyond the
// 64 points the requests carry: now only where it fits.
TEST_F(GreedySpanningPoints, TripsAroundTheBoundKeepTheSimpleSelectionOnlyWhereItFits) {
  for (size_t count = 62; count <= 75; ++count) {
    const std::vector<RoadEventPoint> trip = straightTrip(count);
    const Indices selected = selectGreedy(trip);
    if (count <= 64) {
      EXPECT_EQ(selected, selectSimple(trip)) << count << " points";
      continue;
    }
    // The layers: 12 head and 11 tail edge points, spacing points between.
    EXPECT_LE(selected.size(), 63u) << count << " points";
    EXPECT_EQ(selected.front(), 0u) << count << " points";
    EXPECT_EQ(selected.back(), count - 1) << count << " points";
    EXPECT_TRUE(std::adjacent_find(selected.begin(), selected.end(), std::greater_equal<>()) ==
                selected.end())
        << count << " points";
    for (uint32_t tail = static_cast<uint32_t>(count) - 11; tail < count; ++tail)
      EXPECT_EQ(std::count(selected.begin(), selected.end(), tail), 1) << count << " points";
  }

  // Seventy points, one invalid and two at one position: the simple selection
  // drops and collapses them, and its 68 points do not fit.
  std::vector<RoadEventPoint> trip = straightTrip(70);
  trip[20] = kInvalid;
  trip[41] = trip[40];
  EXPECT_EQ(selectSimple(trip).size(), 68u);
  EXPECT_LE(selectGreedy(trip).size(), 64u);
  // Five invalid points: its 64 points fit and are kept.
  for (size_t i = 21; i < 25; ++i) trip[i] = kInvalid;
  EXPECT_EQ(selectSimple(trip).size(), 64u);
  EXPECT_EQ(selectGreedy(trip), selectSimple(trip));
}

struct CorneringCase {
  int32_t lookBack;
  Indices middle;  // cornering points between the edge zones
};

TEST_F(GreedySpanningPoints, CorneringLayerTakesCandidatesShortlyAfterCornering) {
  // Every point at one place: the spacing layer has no distance to spread R
  // over and adds nothing, so the result is the edge and cornering layers
  // alone. (E = 32 used to isolate them by leaving R = 0, which now leaves no
  // room for cornering points either.) 99 candidates (point 50 is invalid):
  // head 0..11, C[12] at 12, C[|C| - E] = C[87] at 88, tail 89..99.
  //
  //   10 11c 12 13 ... 49 50c! 51 52 ... 65 66c 67 68 ... 86 87c 88 89 ...
  //   head--|  C[E]            invalid                       C[|C|-E] tail
  //
  // 12 and 88 follow a cornering point but are never cornering points.
  std::vector<RoadEventPoint> trip(100, at(10.0, 20.0));
  trip[11].mtype = PointType::CORNERING;
  trip[50] = at(0.0, 0.0, PointType::CORNERING);
  trip[66].mtype = PointType::CORNERING;
  trip[87].mtype = PointType::CORNERING;

  const CorneringCase cases[] = {
      {0, {}},
      {1, {51, 67}},
      {2, {13, 51, 52, 67, 68}},
  };
  for (const CorneringCase& c : cases) {
    TripDirectionSettings::setCorneringPointCount(c.lookBack);
    Indices expected;
    range(expected, 0, 11);
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    range(expected, 89, 99);
    EXPECT_EQ(selectGreedy(trip), expected) << "look-back " << c.lookBack;
  }
}

TEST_F(GreedySpanningPoints, FortyOrFortyOneCorneringPointsLeaveNoSpacingPoint) {
  // R = 40; the 23 edge points leave room for 41 cornering points.
  TripDirectionSettings::setCorneringPointCount(1);
  for (uint32_t lastCornering : {59u, 60u}) {
    std::vector<RoadEventPoint> trip = straightTrip(100);
    for (uint32_t i = 20; i <= lastCornering; ++i) trip[i].mtype = PointType::CORNERING;
    Indices expected;
    range(expected, 0, 11);
    range(expected, 21, lastCornering + 1);
    range(expected, 89, 99);
    EXPECT_EQ(selectGreedy(trip), expected) << lastCornering - 19 << " cornering points";
  }
}

// More cornering points than their room used to be taken all, beyond the
// bound: now that many are spread along the trip, and spacing points fill
// what is left of R.
TEST_F(GreedySpanningPoints, CorneringPointsBeyondTheirRoomAreSpreadAlongTheTrip) {
  // Two requests: bound 19; E = 8 takes 15 edge points and leaves room for
  // 4 cornering points, R = 3. Head 0..7, C[8] at 8, C[|C| - E] at 92, tail
  // 93..99. The trip is straight, d a step: four places at 12.375d, 37.125d,
  // 61.875d and 86.625d from point 0 (99d long).
  TripDirectionSettings::setEdgePriorityPointsCount(8);
  TripDirectionSettings::setCorneringPointCount(1);
  struct Case {
    const char* name;
    uint32_t firstCornering, lastCornering, stride;
    Indices cornering;  // kept
  };
  const Case cases[] = {
      // 21 cornering points 10, 14, ..., 90: the nearest to each place.
      {"spread", 9, 89, 4, {14, 38, 62, 86}},
      // 11 cornering points 10, 12, ..., 30: 30 is nearest to the three later
      // places and is kept once; R has one place left for a spacing point.
      {"clustered", 9, 29, 2, {12, 30}},
  };
  for (const Case& c : cases) {
    std::vector<RoadEventPoint> trip = straightTrip(100);
    for (uint32_t i = c.firstCornering; i <= c.lastCornering; i += c.stride)
      trip[i].mtype = PointType::CORNERING;
    const Indices selected = selectGreedy(trip, kPointsInRequest, 2);
    Indices edgesAndCornering;
    range(edgesAndCornering, 0, 7);
    edgesAndCornering.insert(edgesAndCornering.end(), c.cornering.begin(), c.cornering.end());
    range(edgesAndCornering, 93, 99);
    Indices spacing;
    std::set_difference(selected.begin(), selected.end(), edgesAndCornering.begin(),
                        edgesAndCornering.end(), std::back_inserter(spacing));
    EXPECT_TRUE(std::includes(selected.begin(), selected.end(), edgesAndCornering.begin(),
                              edgesAndCornering.end()))
        << c.name;
    EXPECT_EQ(spacing.size(), c.cornering.size() < 3 ? 3 - c.cornering.size() : 0) << c.name;
    for (uint32_t s : spacing) EXPECT_TRUE(s > c.lastCornering + 1 && s < 93) << c.name << " " << s;
    EXPECT_LE(selected.size(), 19u) << c.name;
  }
}

TEST_F(GreedySpanningPoints, CorneringPlacesTieToTheEarlierPoint) {
  // Every point at one place: ranks stand in for the trip's length. One
  // request: bound 10; E = 4 takes 7 edge points and leaves room for 3.
  // Cornering points follow 20, 30, ..., 90 at ranks 1..8 of a length of 9:
  // the places 1.5, 4.5 and 7.5 fall exactly between two of them, and the
  // earlier is kept.
  std::vector<RoadEventPoint> trip(100, at(10.0, 20.0));
  for (size_t i = 20; i <= 90; i += 10) trip[i].mtype = PointType::CORNERING;
  TripDirectionSettings::setEdgePriorityPointsCount(4);
  TripDirectionSettings::setCorneringPointCount(1);
  Indices expected;
  range(expected, 0, 3);
  expected.insert(expected.end(), {21, 51, 81});
  range(expected, 97, 99);
  EXPECT_EQ(selectGreedy(trip, kPointsInRequest, 1), expected);
}

TEST_F(GreedySpanningPoints, CorneringLookBackStopsAtTheTripsFirstPoint) {
  // E = 0: every candidate but the first may be a cornering point, and a
  // look-back of 1000 points would reach far before point 0. The trip's last
  // 30 points are invalid, so that its 49 cornering points fit the bound (79
  // of them used to be taken all).
  std::vector<RoadEventPoint> trip = straightTrip(80);
  trip[0].mtype = PointType::CORNERING;
  for (size_t i = 50; i < 80; ++i) trip[i] = kInvalid;
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  TripDirectionSettings::setCorneringPointCount(1000);
  Indices expected;
  EXPECT_EQ(selectGreedy(trip), range(expected, 1, 49));
}

TEST_F(GreedySpanningPoints, TieBetweenNeighboursChoosesTheLaterCandidate) {
  // E = 31 leaves R = 2. Points 0..32 share one position, 33..70 another:
  // the path through the spacing candidates 31..40 is one jump D, s = D / 2.
  // At candidate 33 the running distance 0 and D are equally far from s.
  std::vector<RoadEventPoint> trip;
  for (int i = 0; i <= 32; ++i) trip.push_back(at(10.0, 20.0));
  for (int i = 33; i <= 70; ++i) trip.push_back(at(10.0, 20.01));
  TripDirectionSettings::setEdgePriorityPointsCount(31);
  Indices expected;
  range(expected, 0, 30);  // repeated positions all stay candidates
  expected.push_back(33);
  range(expected, 41, 70);
  EXPECT_EQ(selectGreedy(trip), expected);
}

TEST_F(GreedySpanningPoints, GapOfMoreThanTwiceTheSpacingTakesOnePointTwice) {
  // E = 30 leaves R = 4; spacing candidates 30..41. Positions:
  //   A = 0..31   B = 32 (0.03 deg east of A)   C = 33..70 (0.07 deg east of B)
  // s = (AB + BC) / 4, about 0.025 deg. At 32 the running distance passes s
  // and 32 is taken (nearer); the next gap BC exceeds 2s, so 32 is nearer
  // again and taken a second time. At 34 the running distance, unchanged by
  // the zero gap, ties and takes 34.
  std::vector<RoadEventPoint> trip;
  for (int i = 0; i <= 31; ++i) trip.push_back(at(10.0, 20.0));
  trip.push_back(at(10.0, 20.03));
  for (int i = 33; i <= 70; ++i) trip.push_back(at(10.0, 20.10));
  TripDirectionSettings::setEdgePriorityPointsCount(30);

  GreedySpanningPointsAlgorithm greedy(kPointsInRequest, kRequestCount);
  const std::vector<IndexPoint> selected = greedy.getSpanningPoints(trip);
  Indices expected;
  range(expected, 0, 29);
  expected.insert(expected.end(), {32, 32, 34});
  range(expected, 42, 70);
  ASSERT_EQ(indicesOf(selected), expected);
  EXPECT_EQ(selected[30].point, selected[31].point);  // one point, shared
}

TEST_F(GreedySpanningPoints, FallbacksKeepTheSimpleSelectionWhereItFits) {
  struct Case {
    const char* name;
    int32_t edgeCount;
    size_t invalidPoints;  // the first ones of a 100-point trip
  };
  const Case cases[] = {
      {"fewer than 2E candidates", 12, 77},
      {"fewer than 2E candidates, E beyond the bound", 40, 36},
      {"negative edge count, 64 valid points", -1, 36},
      {"every point invalid", 0, 100},
  };
  for (const Case& c : cases) {
    std::vector<RoadEventPoint> trip = straightTrip(100);
    for (size_t i = 0; i < c.invalidPoints; ++i) trip[i] = kInvalid;
    TripDirectionSettings::setEdgePriorityPointsCount(c.edgeCount);
    EXPECT_EQ(selectGreedy(trip), selectSimple(trip)) << c.name;
    EXPECT_EQ(selectSimple(trip).size(), 100 - c.invalidPoints) << c.name;
  }
}

// These fell back to the simple selection, beyond the bound.
TEST_F(GreedySpanningPoints, SettingsBeyondTheBoundAreReducedToIt) {
  const std::vector<RoadEventPoint> trip = straightTrip(100);
  // A negative edge count takes no edge point.
  TripDirectionSettings::setEdgePriorityPointsCount(-1);
  const Indices selected = selectGreedy(trip);
  EXPECT_LE(selected.size(), 64u);
  EXPECT_LT(selected.front(), 3u);
  // 40 edge points a side would exceed the bound: 32 are taken.
  TripDirectionSettings::setEdgePriorityPointsCount(40);
  Indices expected;
  range(expected, 0, 31);
  range(expected, 69, 99);
  EXPECT_EQ(selectGreedy(trip), expected);
  // With two requests (bound 19) the edge zones take 10 and 9 points.
  TripDirectionSettings::setEdgePriorityPointsCount(12);
  expected.clear();
  range(expected, 0, 9);
  range(expected, 91, 99);
  EXPECT_EQ(selectGreedy(trip, kPointsInRequest, 2), expected);
}

// The greedy selection used to fall back to the simple one here: a
// configuration that allows no request has the bound 0.
TEST_F(GreedySpanningPoints, ConfigurationWithoutRequestsSelectsNothing) {
  const std::vector<RoadEventPoint> trip = straightTrip(100);
  for (const auto& [pointsInRequest, requestCount] :
       {std::pair{10, 0}, std::pair{10, -3}, std::pair{0, 7}, std::pair{-10, 7},
        std::pair{-10, -7}}) {
    EXPECT_TRUE(selectGreedy(trip, pointsInRequest, requestCount).empty())
        << pointsInRequest << " x " << requestCount;
    EXPECT_TRUE(selectGreedy(straightTrip(5), pointsInRequest, requestCount).empty());
  }
}

TEST_F(GreedySpanningPoints, ExactlyTwoEdgeZonesOfCandidates) {
  // 24 candidates with E = 12: head 12, tail 11 and one candidate between
  // them, which alone cannot be a spacing point.
  std::vector<RoadEventPoint> trip = straightTrip(100);
  for (size_t i = 12; i < 88; ++i) trip[i] = kInvalid;
  Indices expected;
  range(expected, 0, 11);
  range(expected, 89, 99);
  EXPECT_EQ(selectGreedy(trip), expected);
}

TEST(GreedySpanningPointsConfiguration, MembersAndLocalMaximum) {
  const GreedySpanningPointsAlgorithm greedy(kPointsInRequest, kRequestCount);
  EXPECT_EQ(greedy.getMaxPointsCount(), 70);
  EXPECT_EQ(greedy.getPointsInRequest(), 10);
  EXPECT_EQ(greedy.getMaxRequestCount(), 7);
  EXPECT_EQ(greedy.getLocalMaximum(70), 64);
  EXPECT_EQ(greedy.getLocalMaximum(13), 19);
  const GreedySpanningPointsAlgorithm huge(std::numeric_limits<int32_t>::max(), 2);
  EXPECT_EQ(huge.getMaxPointsCount(), std::numeric_limits<int32_t>::max());
}

TEST(GreedySpanningPointsDistance, PathLengthLeavesOutStartElementsAtEachEnd) {
  std::vector<IndexPoint> list;
  for (uint32_t i = 0; i < 4; ++i) list.emplace_back(at(0.0, 1.0 + i), i);
  const auto gap = [&list](size_t k) {
    return distanceEarth(list[k].latLng.lat, list[k].latLng.lng, list[k + 1].latLng.lat,
                         list[k + 1].latLng.lng);
  };
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(0, list), gap(0) + gap(1) + gap(2));
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(1, list), gap(1));
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(2, list), 0.0);
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(-1, list), 0.0);
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(std::numeric_limits<int32_t>::max(), list),
            0.0);
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(0, {list[0]}), 0.0);
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(0, {}), 0.0);
  EXPECT_EQ(GreedySpanningPointsAlgorithm::getDistance(at(0, 0), at(0, 1)), 111194.92664455874);
}

TEST_F(GreedySpanningPoints, EdgePointsWalkFromFirstTowardLast) {
  // Positions: 0 valid, 1 invalid, 2 valid, 3 valid, 4 invalid, 5 valid.
  const std::vector<RoadEventPoint> trip = {at(1, 1), kInvalid, at(3, 3),
                                            at(4, 4), kInvalid, at(6, 6)};
  const GreedySpanningPointsAlgorithm greedy(kPointsInRequest, kRequestCount);
  const auto latitudes = [&](size_t first, size_t last) {
    std::vector<double> lats;
    for (const RoadEventPoint& p : greedy.getEdgePoints(trip, first, last)) lats.push_back(p.lat);
    return lats;
  };
  TripDirectionSettings::setEdgePriorityPointsCount(3);
  EXPECT_EQ(latitudes(0, 5), (std::vector<double>{1, 3}));
  EXPECT_EQ(latitudes(5, 0), (std::vector<double>{6, 4}));
  EXPECT_EQ(latitudes(2, 2), (std::vector<double>{3}));
  EXPECT_EQ(latitudes(4, 100), (std::vector<double>{6}));
  EXPECT_TRUE(latitudes(100, 0).empty());
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  EXPECT_TRUE(latitudes(0, 5).empty());
  TripDirectionSettings::setEdgePriorityPointsCount(-1);
  EXPECT_TRUE(latitudes(0, 5).empty());
}

TEST(DivideSpanningPoints, SelectsAsTheSimpleSelection) {
  std::vector<RoadEventPoint> trip = straightTrip(100);
  trip[3] = kInvalid;
  trip[8] = trip[7];
  for (const auto& [pointsInRequest, requestCount] :
       {std::pair{10, 7}, std::pair{0, 0}, std::pair{-5, 3}, std::pair{1, 1}}) {
    DivideSpanningPointsAlgorithm divide(pointsInRequest, requestCount);
    EXPECT_EQ(indicesOf(divide.getSpanningPoints(trip)), selectSimple(trip));
  }
  const DivideSpanningPointsAlgorithm divide(10, 7);
  EXPECT_EQ(divide.getMaxPointsCount(), 70);
  EXPECT_EQ(DivideSpanningPointsAlgorithm(-65536, 65536).getMaxPointsCount(),
            std::numeric_limits<int32_t>::min());
}

// The selection transcribed step by step as described, with a candidate list
// of IndexPoints, a chosen-index list and the removal pass; fallbacks as the
// class decides them.
std::vector<IndexPoint> naiveGreedy(const std::vector<RoadEventPoint>& points,
                                    int32_t pointsInRequest, int32_t requestCount) {
  if (pointsInRequest <= 0 || requestCount <= 0) return {};
  SimpleSpanningPointsAlgorithm simple;
  const int64_t product = static_cast<int64_t>(pointsInRequest) * requestCount;
  const int32_t maxPointsCount = static_cast<int32_t>(std::clamp<int64_t>(
      product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  const int64_t bound = spanning::localMaximum(maxPointsCount, pointsInRequest, requestCount);
  const int32_t e = TripDirectionSettings::getEdgePriorityPointsCount();

  std::vector<IndexPoint> c;
  for (size_t i = 0; i < points.size(); ++i) {
    if (spanning::isValidPoint(points[i])) c.emplace_back(points[i], static_cast<uint32_t>(i));
  }
  if (static_cast<int64_t>(points.size()) <= maxPointsCount || e < 0 ||
      static_cast<int64_t>(c.size()) < 2 * static_cast<int64_t>(e) || c.empty()) {
    std::vector<IndexPoint> bySimple = simple.getSpanningPoints(points);
    if (static_cast<int64_t>(bySimple.size()) <= bound) return bySimple;
  }
  const size_t edge = static_cast<size_t>(std::min<int64_t>(std::max(e, 0), (bound + 1) / 2));

  std::vector<IndexPoint> result;
  std::vector<uint32_t> chosenIndices;
  for (size_t k = 0; k < edge; ++k) {
    result.push_back(c[k]);
    chosenIndices.push_back(c[k].index);
  }
  for (size_t j = c.size() - 1; j > c.size() - edge; --j) {
    result.push_back(c[j]);
    chosenIndices.push_back(c[j].index);
  }
  int64_t remaining = bound - 2 * static_cast<int64_t>(edge);
  std::vector<IndexPoint> cornering;
  for (size_t j = edge + 1; j < c.size() - edge; ++j) {
    const uint32_t x = c[j].index;
    for (int32_t g = 1; g <= TripDirectionSettings::getCorneringPointCount(); ++g) {
      if (x < static_cast<uint32_t>(g)) break;
      if (points[x - static_cast<uint32_t>(g)].mtype == PointType::CORNERING) {
        cornering.push_back(c[j]);
        chosenIndices.push_back(x);
        break;
      }
    }
  }
  std::vector<IndexPoint> keptCornering = cornering;
  const int64_t room = bound - static_cast<int64_t>(result.size());
  if (static_cast<int64_t>(cornering.size()) > room) {
    // Places along the trip, first valid point to last through the cornering
    // points; ranks when that length is not a positive number.
    std::vector<double> places;
    double length = 0.0;
    const RoadEventPoint* previous = c.front().point.get();
    for (const IndexPoint& p : cornering) {
      length += distanceEarth(previous->lat, previous->lng, p.point->lat, p.point->lng);
      places.push_back(length);
      previous = p.point.get();
    }
    length += distanceEarth(previous->lat, previous->lng, c.back().point->lat, c.back().point->lng);
    if (!(std::isfinite(length) && length > 0.0)) {
      for (size_t k = 0; k < places.size(); ++k) places[k] = static_cast<double>(k + 1);
      length = static_cast<double>(places.size() + 1);
    }
    keptCornering.clear();
    for (int64_t j = 0; j < room; ++j) {
      const double target = (static_cast<double>(j) + 0.5) * (length / static_cast<double>(room));
      size_t nearest = 0;
      for (size_t k = 1; k < places.size(); ++k) {
        if (std::fabs(places[k] - target) < std::fabs(places[nearest] - target)) nearest = k;
      }
      if (keptCornering.empty() || keptCornering.back().index != cornering[nearest].index)
        keptCornering.push_back(cornering[nearest]);
    }
  }
  result.insert(result.end(), keptCornering.begin(), keptCornering.end());
  remaining -= static_cast<int64_t>(keptCornering.size());
  c.erase(std::remove_if(c.begin(), c.end(),
                         [&](const IndexPoint& p) {
                           return std::find(chosenIndices.begin(), chosenIndices.end(), p.index) !=
                                  chosenIndices.end();
                         }),
          c.end());
  double length = 0.0;
  for (size_t k = 0; k + 1 < c.size(); ++k) {
    length +=
        distanceEarth(c[k].point->lat, c[k].point->lng, c[k + 1].point->lat, c[k + 1].point->lng);
  }
  if (remaining > 0 && c.size() >= 2) {
    const double s = length / static_cast<double>(remaining);
    double acc = 0.0;
    RoadEventPoint prev = points[0];
    for (size_t i = 1; i < c.size(); ++i) {
      const RoadEventPoint cur = points[c[i].index];
      const double d = distanceEarth(prev.lat, prev.lng, cur.lat, cur.lng);
      double t = acc + d;
      if (t > s) {
        --remaining;
        if (std::fabs(s - acc) < std::fabs(s - t)) {
          result.push_back(c[i - 1]);
          t = d;
        } else {
          result.push_back(c[i]);
          t = 0.0;
        }
        if (remaining == 0) break;
      }
      prev = cur;
      acc = t;
    }
  }
  std::sort(result.begin(), result.end(),
            [](const IndexPoint& a, const IndexPoint& b) { return a.index < b.index; });
  return result;
}

// A random walk of count points, mostly 100 to 200 m apart with now and then a
// long gap; each point is a repeat of the last position, a CORNERING point or
// invalid with the given shares.
std::vector<RoadEventPoint> randomTrip(std::mt19937_64& random, size_t count, double invalidShare,
                                       double corneringShare, double repeatShare) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> step(-0.002, 0.002);
  std::vector<RoadEventPoint> trip;
  double lat = 45.0;
  double lng = 7.0;
  for (size_t i = 0; i < count; ++i) {
    if (unit(random) >= repeatShare) {
      const double jump = unit(random) < 0.05 ? 40.0 : 1.0;  // sometimes a long gap
      lat += step(random) * jump;
      lng += step(random) * jump;
    }
    RoadEventPoint p = at(lat, lng);
    if (unit(random) < corneringShare) p.mtype = PointType::CORNERING;
    if (unit(random) < invalidShare) p.lat = unit(random) < 0.5 ? 0.0 : -1.0;
    trip.push_back(p);
  }
  return trip;
}

// The class's selection is the step-by-step one, point for point.
void expectNaiveSelection(const std::vector<RoadEventPoint>& trip,
                          const std::vector<IndexPoint>& fast, int32_t pointsInRequest,
                          int32_t requestCount) {
  const std::vector<IndexPoint> naive = naiveGreedy(trip, pointsInRequest, requestCount);
  ASSERT_EQ(indicesOf(fast), indicesOf(naive))
      << trip.size() << " points, configuration " << pointsInRequest << "x" << requestCount
      << ", E " << TripDirectionSettings::getEdgePriorityPointsCount() << ", K "
      << TripDirectionSettings::getCorneringPointCount();
  for (size_t i = 0; i < fast.size(); ++i) {
    ASSERT_EQ(fast[i].latLng.lat, trip[fast[i].index].lat);
    ASSERT_EQ(fast[i].point->lng, trip[fast[i].index].lng);
    ASSERT_FALSE(fast[i].kept);
  }
}

TEST_F(GreedySpanningPoints, MatchesStepByStepSelectionOnRandomTrips) {
  constexpr uint64_t kSeed = 7309;
  std::cout << "random seed " << kSeed << '\n';
  std::mt19937_64 random(kSeed);
  const auto pick = [&random](const auto& values) {
    return values[std::uniform_int_distribution<size_t>(0, std::size(values) - 1)(random)];
  };
  const std::pair<int32_t, int32_t> configurations[] = {{10, 7}, {5, 3}, {3, 20}, {10, 1}, {4, 6}};
  const int32_t edgeCounts[] = {0, 1, 2, 3, 12, 25};
  const int32_t lookBacks[] = {0, 1, 2, 3, 7, 1000};
  const double invalidShares[] = {0.0, 0.1, 0.5, 0.9};
  const double corneringShares[] = {0.0, 0.05, 0.3};
  const double repeatShares[] = {0.0, 0.3};

  size_t reduced = 0;
  size_t withRepeatedPoint = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const auto [pointsInRequest, requestCount] = pick(configurations);
    TripDirectionSettings::setEdgePriorityPointsCount(pick(edgeCounts));
    TripDirectionSettings::setCorneringPointCount(pick(lookBacks));
    const double invalidShare = pick(invalidShares);
    const double corneringShare = pick(corneringShares);
    const double repeatShare = pick(repeatShares);
    const size_t count = std::uniform_int_distribution<size_t>(1, 300)(random);

    const std::vector<RoadEventPoint> trip =
        randomTrip(random, count, invalidShare, corneringShare, repeatShare);
    GreedySpanningPointsAlgorithm greedy(pointsInRequest, requestCount);
    const std::vector<IndexPoint> fast = greedy.getSpanningPoints(trip);
    ASSERT_NO_FATAL_FAILURE(expectNaiveSelection(trip, fast, pointsInRequest, requestCount))
        << "trial " << trial;
    ASSERT_LE(fast.size(), static_cast<size_t>(greedy.getLocalMaximum(greedy.getMaxPointsCount())))
        << "trial " << trial;
    if (fast.size() < selectSimple(trip).size()) ++reduced;
    if (std::adjacent_find(fast.begin(), fast.end(), [](const IndexPoint& a, const IndexPoint& b) {
          return a.index == b.index;
        }) != fast.end()) {
      ++withRepeatedPoint;
    }
  }
  // The trips exercise the layers, not only the fallbacks.
  EXPECT_GT(reduced, 500u);
  EXPECT_GT(withRepeatedPoint, 10u);
}

// Trips of thousands of points: the spacing layer chooses among thousands of
// candidates, up to the far end of the trip, and with a large request budget
// it chooses hundreds of them, some twice.
TEST_F(GreedySpanningPoints, MatchesStepByStepSelectionOnLongTrips) {
  struct Case {
    int32_t pointsInRequest;
    int32_t requestCount;
    int32_t edge;
    size_t count;
    double invalidShare;
    double corneringShare;
  };
  const Case cases[] = {
      {10, 7, 12, 3000, 0.0, 0.02}, {10, 7, 12, 5000, 0.3, 0.05}, {10, 100, 12, 4000, 0.1, 0.01},
      {10, 100, 0, 1500, 0.0, 0.0}, {3, 400, 25, 2500, 0.5, 0.1},
  };
  std::mt19937_64 random(4021);
  for (const Case& c : cases) {
    TripDirectionSettings::setEdgePriorityPointsCount(c.edge);
    const std::vector<RoadEventPoint> trip =
        randomTrip(random, c.count, c.invalidShare, c.corneringShare, 0.0);
    GreedySpanningPointsAlgorithm greedy(c.pointsInRequest, c.requestCount);
    const std::vector<IndexPoint> fast = greedy.getSpanningPoints(trip);
    ASSERT_NO_FATAL_FAILURE(expectNaiveSelection(trip, fast, c.pointsInRequest, c.requestCount));
  }
}

}  // namespace

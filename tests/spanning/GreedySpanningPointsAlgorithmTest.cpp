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

TEST_F(GreedySpanningPoints, TripOfAtMostMaxPointsCountTakesTheSimpleSelection) {
  // Seventy points, one invalid and two at one position: the simple
  // selection drops and collapses them.
  std::vector<RoadEventPoint> trip = straightTrip(70);
  trip[20] = kInvalid;
  trip[41] = trip[40];
  EXPECT_EQ(selectGreedy(trip), selectSimple(trip));
  EXPECT_EQ(selectSimple(trip).size(), 68u);

  // One point more takes the greedy selection: bounded by the local maximum.
  trip.push_back(at(11.0, 20.0));
  const Indices selected = selectGreedy(trip);
  EXPECT_LE(selected.size(), 64u);
  EXPECT_EQ(selected.front(), 0u);
  EXPECT_EQ(selected.back(), 70u);
  EXPECT_EQ(std::count(selected.begin(), selected.end(), 20u), 0);
  EXPECT_TRUE(std::is_sorted(selected.begin(), selected.end()));
}

struct CorneringCase {
  int32_t lookBack;
  Indices middle;  // cornering points between the edge zones
};

TEST_F(GreedySpanningPoints, CorneringLayerTakesCandidatesShortlyAfterCornering) {
  // E = 32 leaves R = 64 - 64 = 0: no spacing point, so the result is the
  // edge and cornering layers alone. 99 candidates (point 50 is invalid):
  // head 0..31, C[32] at 32, C[|C| - E] = C[67] at 68, tail 69..99.
  //
  //   30 31c 32 33 ... 49 50c! 51 52 ... 65 66c 67 68 69 ...
  //   head--|  C[E]            invalid           C[|C|-E] tail
  //
  // 32 and 68 follow a cornering point but are never cornering points.
  std::vector<RoadEventPoint> trip = straightTrip(100);
  trip[31].mtype = PointType::CORNERING;
  trip[50] = at(0.0, 0.0, PointType::CORNERING);
  trip[66].mtype = PointType::CORNERING;
  TripDirectionSettings::setEdgePriorityPointsCount(32);

  const CorneringCase cases[] = {
      {0, {}},
      {1, {51, 67}},
      {2, {33, 51, 52, 67}},
  };
  for (const CorneringCase& c : cases) {
    TripDirectionSettings::setCorneringPointCount(c.lookBack);
    Indices expected;
    range(expected, 0, 31);
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    range(expected, 69, 99);
    EXPECT_EQ(selectGreedy(trip), expected) << "look-back " << c.lookBack;
  }
}

TEST_F(GreedySpanningPoints, FortyOrMoreCorneringPointsLeaveNoSpacingPoint) {
  struct Case {
    uint32_t firstCornering, lastCornering;
    int32_t lookBack;
    Indices middle;
  };
  Indices forty;
  Indices allButEdgeNeighbours;
  const Case cases[] = {
      // 40 followers of cornering points: R = 0.
      {20, 59, 1, range(forty, 21, 60)},
      // 75 cornering points: beyond the local maximum, R = -35; C[12] and
      // C[88] follow cornering points too but are never taken.
      {11, 87, 2, range(allButEdgeNeighbours, 13, 87)},
  };
  for (const Case& c : cases) {
    std::vector<RoadEventPoint> trip = straightTrip(100);
    for (uint32_t i = c.firstCornering; i <= c.lastCornering; ++i)
      trip[i].mtype = PointType::CORNERING;
    TripDirectionSettings::setCorneringPointCount(c.lookBack);
    Indices expected;
    range(expected, 0, 11);
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    range(expected, 89, 99);
    EXPECT_EQ(selectGreedy(trip), expected)
        << "cornering " << c.firstCornering << ".." << c.lastCornering;
  }
}

TEST_F(GreedySpanningPoints, CorneringLookBackStopsAtTheTripsFirstPoint) {
  // E = 0: every candidate but the first may be a cornering point, and a
  // look-back of 1000 points would reach far before point 0.
  std::vector<RoadEventPoint> trip = straightTrip(80);
  trip[0].mtype = PointType::CORNERING;
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  TripDirectionSettings::setCorneringPointCount(1000);
  Indices expected;
  EXPECT_EQ(selectGreedy(trip), range(expected, 1, 79));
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

TEST_F(GreedySpanningPoints, UndefinedConfigurationsFallBackToTheSimpleSelection) {
  struct Case {
    const char* name;
    int32_t pointsInRequest, requestCount, edgeCount;
    size_t invalidPoints;  // the first ones of a 100-point trip
  };
  const Case cases[] = {
      {"fewer than 2E candidates", 10, 7, 12, 77},    {"no request", 10, 0, 12, 0},
      {"negative request count", 10, -3, 12, 0},      {"no point per request", 0, 7, 12, 0},
      {"negative points per request", -10, 7, 12, 0}, {"negative edge count", 10, 7, -1, 0},
      {"every point invalid", 10, 7, 0, 100},
  };
  for (const Case& c : cases) {
    std::vector<RoadEventPoint> trip = straightTrip(100);
    for (size_t i = 0; i < c.invalidPoints; ++i) trip[i] = kInvalid;
    TripDirectionSettings::setEdgePriorityPointsCount(c.edgeCount);
    EXPECT_EQ(selectGreedy(trip, c.pointsInRequest, c.requestCount), selectSimple(trip)) << c.name;
    EXPECT_EQ(selectSimple(trip).size(), 100 - c.invalidPoints) << c.name;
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
  SimpleSpanningPointsAlgorithm simple;
  const int64_t product = static_cast<int64_t>(pointsInRequest) * requestCount;
  const int32_t maxPointsCount = static_cast<int32_t>(std::clamp<int64_t>(
      product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  if (pointsInRequest <= 0 || requestCount <= 0 ||
      static_cast<int64_t>(points.size()) <= maxPointsCount) {
    return simple.getSpanningPoints(points);
  }
  const int32_t maximum = spanning::localMaximum(maxPointsCount, pointsInRequest, requestCount);
  const int32_t e = TripDirectionSettings::getEdgePriorityPointsCount();
  if (e < 0) return simple.getSpanningPoints(points);
  const size_t edge = static_cast<size_t>(e);

  std::vector<IndexPoint> c;
  for (size_t i = 0; i < points.size(); ++i) {
    if (spanning::isValidPoint(points[i])) c.emplace_back(points[i], static_cast<uint32_t>(i));
  }
  if (c.empty() || c.size() < 2 * edge) return simple.getSpanningPoints(points);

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
  int64_t remaining = maximum - 2 * static_cast<int64_t>(edge);
  for (size_t j = edge + 1; j < c.size() - edge; ++j) {
    const uint32_t x = c[j].index;
    for (int32_t g = 1; g <= TripDirectionSettings::getCorneringPointCount(); ++g) {
      if (x < static_cast<uint32_t>(g)) break;
      if (points[x - static_cast<uint32_t>(g)].mtype == PointType::CORNERING) {
        result.push_back(c[j]);
        chosenIndices.push_back(x);
        --remaining;
        break;
      }
    }
  }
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

/*
 * Exercises HighestPrioritySpanningPointsAlgorithm from its static helpers up to whole trips.
 * Helper trips are GPS fixes at distinct positions, and latitude 0 marks a point invalid. The
 * tests check construction and the pure operations first. Then they check which path
 * getSpanningPoints takes, how getPriorityPointsList ranks points, how
 * getSpanningPointsLimitedCount trims the recorded list by key, and the debug log lines. Tie
 * handling is compared over seeded random trips against referenceRemovals, a plain array heap with
 * the same tie rules. Tests that change TripDirectionSettings run under the SettingsTest fixture
 * or a SettingsGuard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "spanning/HighestPrioritySpanningPointsAlgorithm.hpp"
#include "spanning/SimpleSpanningPointsAlgorithm.hpp"
#include "support/LogCapture.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;
using Algorithm = HighestPrioritySpanningPointsAlgorithm;
using Indices = std::vector<uint32_t>;
using Priorities = std::vector<int32_t>;

constexpr PointType E = PointType::EVENT;
constexpr PointType C = PointType::CORNERING;
constexpr PointType G = PointType::GPS_FIX;

// A valid point of its own position k (k >= 0), 1 m/s.
RoadEventPoint valid(int k, PointType type = G, double speed = 1.0) {
  // Each step of k moves latitude by 0.001 degrees, so consecutive k are always separate
  // positions, while longitude stays 20 for every point.
  return {10.0 + 0.001 * k, 20.0, 0, speed, type};
}
// Latitude 0.0 makes the point unusable, so it is never selected. As the ranking tests show, it
// can still add a bonus to the next recorded point.
RoadEventPoint invalid(PointType type) { return {0.0, 20.0, 0, 1.0, type}; }

// n valid GPS fixes at 1 m/s, where the point at trip index k sits at position k.
std::vector<RoadEventPoint> distinctFixes(int n) {
  std::vector<RoadEventPoint> points;
  for (int k = 0; k < n; ++k) points.push_back(valid(k));
  return points;
}

// Trip indices of a selected or recorded list, in list order, so whole results compare in one
// expectation.
Indices indicesOf(const std::vector<IndexPoint>& list) {
  Indices indices;
  for (const IndexPoint& p : list) indices.push_back(p.index);
  return indices;
}

// Priorities of a list in list order.
Priorities prioritiesOf(const std::vector<IndexPoint>& list) {
  Priorities priorities;
  for (const IndexPoint& p : list) priorities.push_back(p.priority);
  return priorities;
}

// --- construction and plain operations -----------------------------------------

TEST(HighestPriorityConstruction, RejectsUnusableConfigurations) {
  // Passing MIN for both arguments shows that the checks compare without overflowing and that the
  // points check wins.
  constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t pointsInRequest;
    int32_t maxRequestCount;
    const char* message;  // nullptr: constructed
  } cases[] = {
      {1, 5, "points in request too small"},
      {2, 0, "max request count too small"},
      {1, 0, "points in request too small"},  // the points check comes first
      {MIN, MIN, "points in request too small"},
      {2, -1, "max request count too small"},
      {2, 1, nullptr},
      {10, 7, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.pointsInRequest << ", " << c.maxRequestCount << ")");
    if (c.message == nullptr) {
      // A valid configuration is stored as given and starts with no recorded priority points.
      const Algorithm algorithm(c.pointsInRequest, c.maxRequestCount);
      EXPECT_EQ(algorithm.getPointsInRequest(), c.pointsInRequest);
      EXPECT_EQ(algorithm.getMaxRequestCount(), c.maxRequestCount);
      EXPECT_TRUE(algorithm.getPriorityPoints().empty());
      continue;
    }
    // Any std::logic_error subclass is caught here. The exact message match pins down which check
    // fires first.
    try {
      Algorithm algorithm(c.pointsInRequest, c.maxRequestCount);
      ADD_FAILURE() << "constructed";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(HighestPriorityOperations, PointPriorityAndNeighbourWeightByType) {
  // Value 7 names no enumerator, so it shows the fallbacks: point priority 0 and neighbour weight
  // 0, unlike GPS_FIX, whose neighbour weight is -1.
  const PointType unnamed = static_cast<PointType>(7);
  EXPECT_EQ(Algorithm::getPointPriority(valid(0, E)), 2);
  EXPECT_EQ(Algorithm::getPointPriority(valid(0, C)), 3);
  EXPECT_EQ(Algorithm::getPointPriority(valid(0, G)), 0);
  EXPECT_EQ(Algorithm::getPointPriority(valid(0, unnamed)), 0);
  EXPECT_EQ(Algorithm::getPriorityByNeighbour(valid(0, E)), 1);
  EXPECT_EQ(Algorithm::getPriorityByNeighbour(valid(0, C)), 1);
  EXPECT_EQ(Algorithm::getPriorityByNeighbour(valid(0, G)), -1);
  EXPECT_EQ(Algorithm::getPriorityByNeighbour(valid(0, unnamed)), 0);
}

TEST(HighestPriorityOperations, LocalMaximumUsesTheConfiguration) {
  // With 10 points per request and 7 requests, the first request holds 10 points and each further
  // one adds 9. So 11 or 12 points give 10, 13 gives 19, and any n from 63 up is capped at 10 + 6
  // × 9 = 64.
  const Algorithm algorithm(10, 7);
  EXPECT_EQ(algorithm.getLocalMaximum(0), 0);
  EXPECT_EQ(algorithm.getLocalMaximum(11), 10);
  EXPECT_EQ(algorithm.getLocalMaximum(13), 19);
  EXPECT_EQ(algorithm.getLocalMaximum(100), 64);
  // A single request of 5 points caps every n at 5.
  EXPECT_EQ(Algorithm(5, 1).getLocalMaximum(1000), 5);
}

TEST(HighestPriorityOperations, ToStringJoinsWithCommaAndBlank) {
  EXPECT_EQ(Algorithm::toString(Priorities{}), "");
  EXPECT_EQ(Algorithm::toString(Priorities{7}), "7");
  EXPECT_EQ(Algorithm::toString(Priorities{2, 3, 0}), "2, 3, 0");
  // Both overloads print full-range values: the signed minimum here, the unsigned maximum below.
  EXPECT_EQ(Algorithm::toString(Priorities{-1, std::numeric_limits<int32_t>::min()}),
            "-1, -2147483648");
  EXPECT_EQ(Algorithm::toString(Indices{}), "");
  EXPECT_EQ(Algorithm::toString(Indices{4, 4294967295u}), "4, 4294967295");
}

TEST(HighestPriorityOperations, KeyIsTruncatedSpeedPlusThousandPerPriorityAndTotal) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
  constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
  // The key is the speed truncated toward zero plus 1000 × priority, saturated to int32. Speed 5.9
  // with priority 2 gives 5 + 2000 = 2005, -5.9 gives -5, and -3000.5 with priority 3 gives -3000
  // + 3000 = 0. A NaN speed gives 0 even with priority 2, and an infinite speed saturates the key
  // whatever the priority.
  struct Case {
    double speed;
    int32_t priority;
    int32_t key;
  } cases[] = {
      {5.9, 2, 2005},  {-5.9, 0, -5},    {-3000.5, 3, 0}, {999.99, 15, 15999},
      {nan, 2, 0},     {1e300, 0, MAX},  {-inf, 12, MIN}, {0.0, MAX, MAX},
      {0.0, MIN, MIN}, {-inf, MAX, MIN}, {3e9, 0, MAX},
  };
  for (const Case& c : cases) {
    // Priority is overwritten directly, so each case tests key alone.
    IndexPoint x(valid(0, G, c.speed), 0);
    x.priority = c.priority;
    EXPECT_EQ(Algorithm::PriorityComparator::key(x), c.key)
        << "speed " << c.speed << ", priority " << c.priority;
  }
}

TEST(HighestPriorityOperations, ComparatorPutsTheSmallestKeyOnTop) {
  // The comparator returns true when the left key is larger: slowEvent has key 5 + 2000 = 2005 and
  // fastFix has 900 + 0 = 900.
  const Algorithm::PriorityComparator greater;
  IndexPoint slowEvent(valid(0, E, 5.2), 0);
  slowEvent.priority = 2;
  IndexPoint fastEvent(valid(1, E, 5.7), 1);  // same whole speed: same key
  fastEvent.priority = 2;
  IndexPoint fastFix(valid(2, G, 900.0), 2);
  EXPECT_TRUE(greater(slowEvent, fastFix));
  EXPECT_FALSE(greater(fastFix, slowEvent));
  // Equal keys (2005 and 2005) compare false both ways, so ties are settled by the heap's order,
  // not by the comparator.
  EXPECT_FALSE(greater(slowEvent, fastEvent));
  EXPECT_FALSE(greater(fastEvent, slowEvent));
}

// --- which path a trip takes ---------------------------------------------------

TEST(HighestPrioritySelection, TripsUpToPointsInRequestTakeTheSimpleSelection) {
  // Algorithm(10, 7): trips of at most 10 points take the simple selection. Longer trips are
  // ranked and trimmed to one fewer than the local maximum.
  Algorithm algorithm(10, 7);
  // 11 points: ranked, priorityPoints rebuilt.
  const std::vector<IndexPoint> ranked = algorithm.getSpanningPoints(distinctFixes(11));
  EXPECT_EQ(indicesOf(algorithm.getPriorityPoints()), indicesOf(ranked));
  EXPECT_EQ(prioritiesOf(ranked), Priorities(9, 1));  // all inside the edge zones

  // 10 points with a repeated position: the simple selection keeps the later
  // point of the pair (the ranking would keep the earlier one).
  std::vector<RoadEventPoint> ten = distinctFixes(10);
  ten[4] = ten[3];
  SimpleSpanningPointsAlgorithm simple;
  const std::vector<IndexPoint> selected = algorithm.getSpanningPoints(ten);
  EXPECT_EQ(indicesOf(selected), indicesOf(simple.getSpanningPoints(ten)));
  EXPECT_EQ(indicesOf(selected), (Indices{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  // The simple path leaves every priority at 0.
  EXPECT_EQ(prioritiesOf(selected), Priorities(9, 0));
  EXPECT_EQ(indicesOf(algorithm.getPriorityPoints()), indicesOf(ranked));  // left as it was
}

// A recorded list longer than the local maximum is cut to that maximum minus one. A list at or
// below the maximum stays whole.
TEST(HighestPrioritySelection, TrimmedListsKeepOneFewerThanTheLocalMaximum) {
  struct Case {
    int tripPoints;
    int invalidPoints;  // spread over the middle of the trip
    size_t recorded;
    size_t kept;
  } cases[] = {
      {12, 2, 10, 10},    // limit 10: nothing to trim
      {11, 0, 11, 9},     // limit 10: two dropped
      {22, 0, 22, 18},    // limit 19: five dropped
      {100, 0, 100, 63},  // limit 64: 37 dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.tripPoints << " points, " << c.invalidPoints << " invalid");
    std::vector<RoadEventPoint> trip = distinctFixes(c.tripPoints);
    // Positions 5 and 6 become invalid, so 12 trip points give 10 recorded points, exactly the
    // limit.
    for (int k = 0; k < c.invalidPoints; ++k) trip[static_cast<size_t>(5 + k)] = invalid(G);
    Algorithm algorithm(10, 7);
    // getPriorityPointsList records the points and getSpanningPointsLimitedCount then trims that
    // stored list. Afterwards getPriorityPoints must equal the trimmed result.
    algorithm.getPriorityPointsList(trip);
    ASSERT_EQ(algorithm.getPriorityPoints().size(), c.recorded);
    const std::vector<IndexPoint> selected = algorithm.getSpanningPointsLimitedCount();
    EXPECT_EQ(selected.size(), c.kept);
    EXPECT_EQ(indicesOf(selected), indicesOf(algorithm.getPriorityPoints()));
    // Trimming removes points without reordering, so survivors stay in trip order.
    EXPECT_TRUE(
        std::is_sorted(selected.begin(), selected.end(),
                       [](const IndexPoint& a, const IndexPoint& b) { return a.index < b.index; }));
  }
}

TEST(HighestPrioritySelection, LowestPrioritiesAndThenLowestSpeedsGo) {
  // 30 points with E = 12: fixes at positions 0..11 and 19..29 have priority 1
  // (key 1000 + whole speed), those at 12..18 priority 0 (key = whole speed).
  // Three points go (limit 28).
  std::vector<RoadEventPoint> trip = distinctFixes(30);
  trip[0].speed = 0.5;           // edge fix: key 1000
  trip[11] = valid(11, C, 0.0);  // cornering: key 3000
  trip[12].speed = 30.0;         // 30
  trip[13].speed = 2.9;          // 2
  trip[14].speed = 2.1;          // 2: the fraction does not count
  trip[15].speed = 40.0;
  trip[16].speed = 999.0;
  trip[17].speed = 0.0;          // 0
  trip[18] = valid(18, E, 0.0);  // event: key 2000
  // 30 recorded points give limit 28, so 27 stay and 3 go. The lowest keys are 0 (index 17) and 2
  // (indices 13 and 14), while index 12 with key 30 survives.
  Algorithm algorithm(10, 7);
  Indices expected;
  for (uint32_t i = 0; i < 30; ++i) {
    if (i != 13 && i != 14 && i != 17) expected.push_back(i);
  }
  EXPECT_EQ(indicesOf(algorithm.getSpanningPoints(trip)), expected);
}

// --- priorities ----------------------------------------------------------------

class HighestPriorityRanking : public SettingsTest {
 protected:
  // Priorities of the recorded points, with the edge zones switched off.
  static Priorities rank(const std::vector<RoadEventPoint>& points) {
    // Edge zones are off, so only type priorities and invalid-point bonuses show.
    TripDirectionSettings::setEdgePriorityPointsCount(0);
    Algorithm algorithm(10, 7);
    algorithm.getPriorityPointsList(points);
    return prioritiesOf(algorithm.getPriorityPoints());
  }
};

TEST_F(HighestPriorityRanking, InvalidPointsBeforeAPointRaiseIt) {
  // A valid point gets its type priority plus a bonus from the invalid points since the previous
  // recorded point. Each invalid CORNERING adds 3 and each invalid EVENT adds 2 while the bonus is
  // below 10, so four CORNERING reach 12 and six EVENT stop at 10. Invalid GPS fixes add nothing,
  // and a valid EVENT gets no bonus and clears it.
  struct Case {
    const char* what;
    std::vector<RoadEventPoint> points;
    Priorities priorities;
  } cases[] = {
      {"plain types", {valid(0, E), valid(1, C), valid(2, G)}, {2, 3, 0}},
      {"four invalid cornering points before a cornering point",
       {invalid(C), invalid(C), invalid(C), invalid(C), valid(0, C)},
       {15}},
      {"the same before an event",
       {invalid(C), invalid(C), invalid(C), invalid(C), valid(0, E)},
       {2}},
      {"the same before a GPS fix",
       {invalid(C), invalid(C), invalid(C), invalid(C), valid(0, G)},
       {12}},
      {"invalid events add 2 until the bonus reaches 10",
       {invalid(E), invalid(E), invalid(E), invalid(E), invalid(E), invalid(E), valid(0, C)},
       {13}},
      {"invalid GPS fixes add nothing", {invalid(G), invalid(G), invalid(C), valid(0, G)}, {3}},
      {"the bonus goes to the next recorded point only",
       {valid(0, G), invalid(C), invalid(E), valid(1, G), valid(2, G), valid(3, C)},
       {0, 5, 0, 3}},
      {"an event takes the bonus away", {invalid(C), valid(0, E), valid(1, C)}, {2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rank(c.points), c.priorities) << c.what;
  }
}

TEST_F(HighestPriorityRanking, RepeatOfThePreviousTripPointIsSkipped) {
  // Position X repeated three times: only its first point is recorded.
  EXPECT_EQ(rank({valid(0), valid(1), valid(1), valid(1), valid(2)}), (Priorities{0, 0, 0}));

  // Only which trip points are recorded is checked here.
  Algorithm algorithm(10, 7);
  // The previous point is the trip point just before, valid or not:
  //   X, invalid, X  -> both X points recorded.
  algorithm.getPriorityPointsList({valid(1), invalid(G), valid(1)});
  EXPECT_EQ(indicesOf(algorithm.getPriorityPoints()), (Indices{0, 2}));

  // A skipped point carries the bonus to the next recorded point:
  //   invalid CORNERING at (0, 20) -> B = 3
  //   valid fix at (0.000001, 20)  -> same position as the point before, skipped
  //   valid fix elsewhere          -> priority 3
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  const RoadEventPoint nextToMarker = {0.000001, 20.0, 0, 1.0, G};
  algorithm.getPriorityPointsList({invalid(C), nextToMarker, valid(5)});
  EXPECT_EQ(indicesOf(algorithm.getPriorityPoints()), (Indices{2}));
  EXPECT_EQ(prioritiesOf(algorithm.getPriorityPoints()), (Priorities{3}));
}

TEST_F(HighestPriorityRanking, EdgeZonesAreTheFirstEAndTheLastEMinusOnePositions) {
  constexpr int n = 40;
  const std::vector<RoadEventPoint> trip = distinctFixes(n);
  // Expected priority by position for an edge width.
  const auto zones = [](int first, int lastFrom) {
    Priorities priorities(n, 0);
    // The comparison's bool converts to 1 or 0.
    for (int i = 0; i < n; ++i) priorities[static_cast<size_t>(i)] = i < first || i >= lastFrom;
    return priorities;
  };
  struct Case {
    int32_t edge;
    Priorities priorities;
  } cases[] = {
      {12, zones(12, n - 11)},  // position 3 favoured, n - 12 not, n - 11 favoured
      {1, zones(1, n)},        {0, zones(0, n)},
      {-5, zones(0, n)},       {n, zones(n, n)},
      {n + 1, zones(n, n)},    {std::numeric_limits<int32_t>::max(), zones(n, n)},
  };
  // Widths at or below 0 give no zone and widths from n up cover the whole trip. E = 1 marks only
  // the first point, because the last zone is E - 1 = 0 wide.
  for (const Case& c : cases) {
    TripDirectionSettings::setEdgePriorityPointsCount(c.edge);
    Algorithm algorithm(10, 7);
    algorithm.getPriorityPointsList(trip);
    EXPECT_EQ(prioritiesOf(algorithm.getPriorityPoints()), c.priorities) << "E = " << c.edge;
  }
  TripDirectionSettings::setEdgePriorityPointsCount(12);
  Algorithm algorithm(10, 7);
  algorithm.getPriorityPointsList(trip);
  // Position 3 sits in the first zone, and position n - 12 = 28 sits just before the last zone,
  // which starts at 29.
  EXPECT_EQ(algorithm.getPriorityPoints()[3].priority, 1);
  EXPECT_EQ(algorithm.getPriorityPoints()[n - 12].priority, 0);
  // Cornering points get no edge bonus; positions count invalid points too.
  std::vector<RoadEventPoint> mixed = distinctFixes(n);
  mixed[0] = invalid(C);
  mixed[1] = valid(1, C);
  // The recorded list is rebuilt from mixed. Its first entry is trip index 1, since index 0 is
  // invalid.
  algorithm.getPriorityPointsList(mixed);
  EXPECT_EQ(algorithm.getPriorityPoints()[0].priority, 6);  // 3 + 3
  EXPECT_EQ(algorithm.getPriorityPoints()[0].index, 1u);
}

// --- ties ----------------------------------------------------------------------

// Positions of the points dropped from a ranked list: a plain 1-based array
// heap with the same tie rules (rise past strictly greater parents; sink to
// the right child only when it is strictly smaller, past children not greater).
std::vector<uint32_t> referenceRemovals(const std::vector<IndexPoint>& ranked, size_t removals) {
  std::vector<IndexPoint> heap;  // heap[0] unused
  // Slot 0 holds a copy of the first point only to make the heap 1-based, so the children of j are
  // 2j and 2j + 1.
  heap.push_back(ranked.front());
  const auto key = [](const IndexPoint& x) { return Algorithm::PriorityComparator::key(x); };
  for (const IndexPoint& p : ranked) {
    heap.push_back(p);
    // Sift up swaps only while the parent's key is strictly greater, so an equal key stays below
    // its parent.
    for (size_t j = heap.size() - 1; j > 1 && key(heap[j / 2]) > key(heap[j]); j /= 2) {
      std::swap(heap[j / 2], heap[j]);
    }
  }
  std::vector<uint32_t> removed;
  for (size_t r = 0; r < removals; ++r) {
    // Each removal takes the root (the smallest key), moves the last leaf to the root and sifts it
    // down.
    removed.push_back(heap[1].index);
    const size_t last = heap.size() - 1;
    std::swap(heap[1], heap[last]);
    heap.pop_back();
    const size_t size = heap.size() - 1;
    size_t j = 1;
    while (2 * j <= size) {
      size_t child = 2 * j;
      // The right child wins only when strictly smaller, so on equal keys the left child is taken.
      if (child + 1 <= size && key(heap[child + 1]) < key(heap[child])) ++child;
      // Equal keys still swap down; only a strictly greater child stops the sift.
      if (key(heap[child]) > key(heap[j])) break;
      std::swap(heap[j], heap[child]);
      j = child;
    }
  }
  return removed;
}

TEST(HighestPriorityTies, EqualKeysDropTheEarliestPointsFirst) {
  // Eleven middle fixes of one speed: every key is equal; the heap hands out
  // positions 0 and then 1.
  SettingsGuard guard;
  // With no edge zones every fix has priority 0, so each key is 1 + 0.
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  Algorithm algorithm(10, 7);
  EXPECT_EQ(indicesOf(algorithm.getSpanningPoints(distinctFixes(11))),
            (Indices{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(HighestPriorityTies, DropsMatchTheReferenceHeapOnRandomTrips) {
  // A fixed seed makes every trial reproducible, and SCOPED_TRACE reports it with any failure.
  const uint32_t seed = 20240611;
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> typeOf(0, 2);
  std::uniform_int_distribution<int> speedOf(0, 7);  // few values: many equal keys
  std::uniform_int_distribution<int> sizeOf(11, 300);
  std::bernoulli_distribution isInvalid(0.15);
  std::bernoulli_distribution isRepeat(0.1);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    const int n = sizeOf(random);
    std::vector<RoadEventPoint> trip;
    for (int k = 0; k < n; ++k) {
      // Speeds are multiples of 0.75, so truncation merges some of them: 0 and 0.75 both give 0,
      // and 3 and 3.75 both give 3, which adds ties.
      RoadEventPoint p = valid(k, static_cast<PointType>(typeOf(random)), speedOf(random) * 0.75);
      // Latitude 0 makes the point invalid.
      if (isInvalid(random)) p.lat = 0.0;
      // Copying the previous point's position makes a repeat that the ranking skips. The k > 0
      // check keeps trip.back() defined.
      if (isRepeat(random) && k > 0) {
        p.lat = trip.back().lat;
        p.lng = trip.back().lng;
      }
      trip.push_back(p);
    }
    Algorithm algorithm(10, 7);
    algorithm.getPriorityPointsList(trip);
    const std::vector<IndexPoint> ranked = algorithm.getPriorityPoints();
    // The limit is taken from the recorded count, not from the trip length.
    const int32_t limit = algorithm.getLocalMaximum(static_cast<int32_t>(ranked.size()));
    const std::vector<IndexPoint> kept = algorithm.getSpanningPointsLimitedCount();

    std::vector<uint32_t> expectedKept = indicesOf(ranked);
    // Removing size - limit + 1 points leaves limit - 1. For example, 100 recorded with limit 64
    // removes 37 and keeps 63.
    if (static_cast<size_t>(limit) < ranked.size()) {
      std::vector<uint32_t> removed =
          referenceRemovals(ranked, ranked.size() - static_cast<size_t>(limit) + 1);
      // Sorted so that binary_search can test membership.
      std::sort(removed.begin(), removed.end());
      // expectedKept keeps ranked's trip order, and the binary_search in the final loop relies on
      // that order being ascending.
      expectedKept.erase(std::remove_if(expectedKept.begin(), expectedKept.end(),
                                        [&removed](uint32_t index) {
                                          return std::binary_search(removed.begin(), removed.end(),
                                                                    index);
                                        }),
                         expectedKept.end());
      ASSERT_EQ(kept.size(), static_cast<size_t>(limit) - 1);
    }
    ASSERT_EQ(indicesOf(kept), expectedKept);

    // Whatever the ties, no dropped point outranks a kept one.
    int32_t lowestKept = std::numeric_limits<int32_t>::max();
    for (const IndexPoint& p : kept) {
      lowestKept = std::min(lowestKept, Algorithm::PriorityComparator::key(p));
    }
    for (const IndexPoint& p : ranked) {
      if (!std::binary_search(expectedKept.begin(), expectedKept.end(), p.index)) {
        ASSERT_LE(Algorithm::PriorityComparator::key(p), lowestKept) << "dropped " << p.index;
      }
    }
  }
}

// --- debug lines ---------------------------------------------------------------

class HighestPriorityDebugLog : public SettingsTest {};

TEST_F(HighestPriorityDebugLog, DebugModeLogsPrioritiesAndDroppedIndices) {
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  // Eleven middle fixes, two of them slower than the rest.
  std::vector<RoadEventPoint> trip = distinctFixes(11);
  // Speed 20 gives middle fixes key 20. Index 1 becomes an EVENT at 1 m/s (key 2001), index 4 gets
  // key 1 and index 7 key 2; these two are the lowest, so they go.
  for (RoadEventPoint& p : trip) p.speed = 20.0;
  trip[1] = valid(1, E);
  trip[4].speed = 1.0;
  trip[7].speed = 2.0;
  Algorithm algorithm(10, 7);
  {
    LogCapture capture;
    algorithm.getSpanningPoints(trip);
    EXPECT_TRUE(capture.captured().empty());
  }
  TripDirectionSettings::setDebugMode(true);
  LogCapture capture;
  const std::vector<IndexPoint> selected = algorithm.getSpanningPoints(trip);
  // With debug on, one line lists the recorded priorities and a second lists the dropped trip
  // indices.
  ASSERT_EQ(capture.captured().size(), 2u);
  EXPECT_EQ(capture.captured()[0].priority, LogPriority::ERROR);
  EXPECT_EQ(capture.captured()[0].tag, "com.razazozovu.view.TripDirections");
  EXPECT_EQ(capture.captured()[0].text, "Priorities: 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(capture.captured()[1].priority, LogPriority::ERROR);
  EXPECT_EQ(capture.captured()[1].text, "Priority indices to remove: 4, 7");
  EXPECT_EQ(indicesOf(selected), (Indices{0, 1, 2, 3, 5, 6, 8, 9, 10}));
}

TEST_F(HighestPriorityDebugLog, UntrimmedListLogsOnlyItsPriorities) {
  TripDirectionSettings::setDebugMode(true);
  TripDirectionSettings::setEdgePriorityPointsCount(0);
  LogCapture capture;
  Algorithm algorithm(10, 7);
  // Twelve trip points, two invalid: ten recorded, all kept.
  std::vector<RoadEventPoint> trip = distinctFixes(12);
  trip[3] = invalid(C);
  trip[8] = invalid(E);
  // Index 9 becomes a CORNERING point that follows the invalid EVENT at 8.
  trip[9].mtype = C;
  // 12 trip points exceed 10, so the list is ranked, but the 10 recorded points equal the limit,
  // so nothing is dropped and no removal line is written. Index 4 gets 0 + 3 after the invalid
  // CORNERING, and index 9 gets 3 + 2.
  EXPECT_EQ(algorithm.getSpanningPoints(trip).size(), 10u);
  ASSERT_EQ(capture.captured().size(), 1u);
  EXPECT_EQ(capture.captured()[0].text, "Priorities: 0, 0, 0, 3, 0, 0, 0, 5, 0, 0");
}

}  // namespace

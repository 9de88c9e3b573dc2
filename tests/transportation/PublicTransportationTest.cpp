/*
 * Tests PublicTransportation, whose classify returns three results: a subway confidence, a plane
 * confidence, and the motion-activity setting echoed at confidence 1. The subway and plane
 * confidences combine three kinds of evidence. The first is a partial-GPS share of the expected
 * fix count. The second is the distance from the trip's first usable point to a subway centre. The
 * third is a run of fast GPS fixes. The sum is scaled by the minimum-confidence setting. Helpers
 * build trips of identical fixes at fixed places. Tests that change settings derive from
 * SettingsTest, so the singleton reads defaults again in the next test. The last tests check that
 * the factory makes fresh classifiers and that concurrent threads get identical confidences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "geo/DistanceEarth.hpp"
#include "razazozovu/TransportationClassifierInterface.hpp"
#include "razazozovu/ZudediZaradSettings.hpp"
#include "support/SettingsGuard.hpp"
#include "transportation/PublicTransportation.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TransportationParams;
using razazozovu::TransportationResult;
using razazozovu::TransportationType;
using razazozovu::ZudediZaradSettings;

// A point exactly on New York or Los Angeles measures 0 m to that centre, so trips placed there
// always count as subway starts.
constexpr double NEW_YORK_LAT = 40.712777;  // eighth centre
constexpr double NEW_YORK_LNG = -74.005833;
constexpr double LOS_ANGELES_LAT = 34.05;
constexpr double LOS_ANGELES_LNG = -118.25;
// Far from every centre (Kansas).
constexpr double PRAIRIE_LAT = 38.5;
// The prairie point is used wherever a trip must carry no subway evidence, so only partial and
// plane evidence remain.
constexpr double PRAIRIE_LNG = -98.0;

// Position, speed and type are the only fields set; the third stays 0. The default speed of 10
// stays below the 75 at which the plane cases start counting a fix as fast.
RoadEventPoint fix(double lat, double lng, double speed = 10.0) {
  return {lat, lng, 0, speed, PointType::GPS_FIX};
}

// Makes count identical fixes; a count of 0 gives an empty trip.
std::vector<RoadEventPoint> fixesAt(double lat, double lng, size_t count, double speed = 10.0) {
  return std::vector<RoadEventPoint>(count, fix(lat, lng, speed));
}

// Only the expected fix count varies between tests; the second field is always UNKNOWN.
TransportationParams expecting(int32_t count) { return {count, TransportationType::UNKNOWN}; }

struct Confidences {
  double subway;
  double plane;
};

// Runs the singleton and checks the fixed result layout: subway, then plane, then a third result
// whose confidence is 1. On a wrong size it returns -1 for both confidences, so nothing indexes
// past the end and the caller's comparisons fail as well.
Confidences classify(const std::vector<RoadEventPoint>& points, int32_t expected) {
  const std::vector<TransportationResult> results =
      PublicTransportation::getInstance().classify(points, expecting(expected));
  EXPECT_EQ(results.size(), 3u);
  if (results.size() != 3u) return {-1.0, -1.0};
  EXPECT_EQ(results[0].type, TransportationType::SUBWAY);
  EXPECT_EQ(results[1].type, TransportationType::PLANE);
  EXPECT_EQ(results[2].confidence, 1.0);
  return {results[0].confidence, results[1].confidence};
}

// --- classify ---------------------------------------------------------------

TEST(Classify, ConfidencesComeInFourExactSteps) {
  // Default scale 0.8: partial only 0.4 * 0.8, subway or plane only 0.6 * 0.8,
  // both exactly the scale.
  struct Case {
    const char* what;
    std::vector<RoadEventPoint> points;
    int32_t expected;
    double subway;
    double plane;
  } cases[] = {
      {"slow fixes far away, all expected", fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 10), 10, 0.0, 0.0},
      {"slow fixes far away, one missing", fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 10), 11,
       0.32000000000000006, 0.32000000000000006},
      {"ten fixes at New York, expected 10", fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10), 10, 0.48,
       0.0},
      {"ten fixes at New York, expected 11", fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10), 11, 0.8,
       0.32000000000000006},
      {"fast fixes far away, all expected", fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 4, 80.0), 4, 0.0,
       0.48},
      {"fast fixes at New York, one missing", fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 4, 80.0), 5, 0.8,
       0.8},
  };
  // Worked case: ten fixes at New York with 11 expected give 10 / 11 = 0 in whole numbers. That 0
  // percent is below the default 70, so partial evidence adds 0.4 * 0.8 to both confidences. The
  // New York start adds 0.6 * 0.8 to subway, giving 0.8. The value 0.32000000000000006 is how 0.4
  // * 0.8 rounds in double, and the exact EXPECT_EQ requires that bit pattern.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Confidences got = classify(c.points, c.expected);
    EXPECT_EQ(got.subway, c.subway);
    EXPECT_EQ(got.plane, c.plane);
  }
}

TEST(Classify, NoEvidenceWithoutFourPointsOrAPositiveExpectedCount) {
  struct Case {
    size_t points;
    int32_t expected;
  } cases[] = {
      {3, 100}, {0, 100}, {10, 0}, {10, -1}, {10, std::numeric_limits<int32_t>::min()},
  };
  // Each case shuts one gate: three or no points, or an expected count of zero or below, down to
  // INT32_MIN.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " points, expected " << c.expected);
    // Fast fixes at New York: every test would hold if it ran.
    const Confidences got =
        classify(fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, c.points, 80.0), c.expected);
    // Both confidences must be exactly 0, so not even partial evidence counts once a gate is shut.
    EXPECT_EQ(got.subway, 0.0);
    EXPECT_EQ(got.plane, 0.0);
  }
}

// A fixture whose SettingsGuard undoes each test's setting changes.
class ClassifySettings : public SettingsTest {};

TEST_F(ClassifySettings, ConfidencesScaleWithTheMinimumConfidence) {
  // With scale 0.5, subway gets 0.6 * 0.5 for the New York start plus 0.4 * 0.5 for the 0 percent
  // share. Plane gets only the partial share.
  ZudediZaradSettings::setMinConfidenceThreshold(0.5);
  const Confidences got = classify(fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10), 11);
  EXPECT_EQ(got.subway, 0.6 * 0.5 + 0.4 * 0.5);
  EXPECT_EQ(got.plane, 0.4 * 0.5);
}

TEST_F(ClassifySettings, MotionActivityIsEchoedWithFullConfidence) {
  // Two points with expected 0 give no subway or plane evidence, so only the third result matters;
  // before any change it reports UNKNOWN.
  const std::vector<RoadEventPoint> trip = fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 2);
  EXPECT_EQ(PublicTransportation::getInstance().classify(trip, expecting(0))[2].type,
            TransportationType::UNKNOWN);
  // The list includes SUBWAY, PLANE and the out-of-range value 42. The third result echoes
  // whatever the setting holds, with full confidence.
  for (TransportationType activity :
       {TransportationType::ACTIVITY_1, TransportationType::SUBWAY, TransportationType::ACTIVITY_6,
        TransportationType::PLANE, static_cast<TransportationType>(42)}) {
    ZudediZaradSettings::setMotionActivity(activity);
    const std::vector<TransportationResult> results =
        PublicTransportation::getInstance().classify(trip, expecting(0));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].type, activity);
    EXPECT_EQ(results[2].confidence, 1.0);
  }
}

TEST_F(ClassifySettings, PlaneRunOfZeroMakesEveryEligibleTripAFlight) {
  // With a run length of 0, four parked fixes at speed 0 already count as a flight. Classify then
  // gives plane 0.6 * 0.8 = 0.48 when all four fixes are expected. An empty trip is still not a
  // flight.
  ZudediZaradSettings::setPlaneHighSpeedPointsCount(0);
  const std::vector<RoadEventPoint> parked = fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 4, 0.0);
  EXPECT_EQ(classify(parked, 4).plane, 0.48);
  EXPECT_TRUE(PublicTransportation::getInstance().isPlane(parked));
  EXPECT_FALSE(PublicTransportation::getInstance().isPlane({}));
}

// --- partial GPS fixes --------------------------------------------------------

TEST(PartialGpsFixes, CountsOnlyGpsFixesAsAWholeShareOfTheExpected) {
  std::vector<RoadEventPoint> trip = fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 10);
  // Retyping two of the ten points leaves eight GPS fixes in the share.
  trip[2].mtype = PointType::EVENT;
  trip[7].mtype = PointType::CORNERING;  // 8 fixes left
  struct Case {
    int32_t expected;
    bool partial;
  } cases[] = {
      {9, true},   // 8 / 9 = 0
      {8, false},  // 8 / 8 = 1, 100 >= 70
      {1, false},  // 8 / 1 = 8
      {0, false},  // no expected count: nothing to fall short of
      {-1, false},
      {std::numeric_limits<int32_t>::min(), false},
      {std::numeric_limits<int32_t>::max(), true},
  };
  // The share is whole-number fixes divided by the expected count, times 100, compared with the
  // default 70. An expected count of INT32_MAX gives 0 and is partial. Zero or negative expected
  // counts are never partial.
  for (const Case& c : cases) {
    EXPECT_EQ(PublicTransportation::getInstance().hasPartialGPSFixes(trip, expecting(c.expected)),
              c.partial)
        << "expected " << c.expected;
  }
}

TEST_F(ClassifySettings, PartialThresholdComparesWholePercent) {
  const std::vector<RoadEventPoint> trip = fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 10);
  // 10 fixes against 10 expected is 1, that is 100 percent. That is not below a threshold of 100
  // but is below 101.
  ZudediZaradSettings::setPartialGPSPointsPercentage(100);
  EXPECT_FALSE(PublicTransportation::getInstance().hasPartialGPSFixes(trip, expecting(10)));
  ZudediZaradSettings::setPartialGPSPointsPercentage(101);
  EXPECT_TRUE(PublicTransportation::getInstance().hasPartialGPSFixes(trip, expecting(10)));
  // 10 / 1 = 10 fixes per expected one: 1000 percent.
  ZudediZaradSettings::setPartialGPSPointsPercentage(1000);
  EXPECT_FALSE(PublicTransportation::getInstance().hasPartialGPSFixes(trip, expecting(1)));
  // With the threshold at INT32_MAX, even ten fixes per expected one fall short.
  ZudediZaradSettings::setPartialGPSPointsPercentage(std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(PublicTransportation::getInstance().hasPartialGPSFixes(trip, expecting(1)));
}

// --- subway -------------------------------------------------------------------

TEST(Subway, ThresholdComparesTruncatedMetres) {
  // Due north of the Los Angeles centre:
  //   34.3197956 N  29999.9 m   -> 29999 < 30000: near
  //   34.3198001 N  30000.4 m   -> 30000: not near
  //   34.05 N       centre
  const PublicTransportation& classifier = PublicTransportation::getInstance();
  const std::vector<RoadEventPoint> inside = fixesAt(34.3197956, LOS_ANGELES_LNG, 4);
  const std::vector<RoadEventPoint> outside = fixesAt(34.3198001, LOS_ANGELES_LNG, 4);
  // These checks pin the geodesic distances the cases rely on, so a change in distanceEarth shows
  // up here first.
  EXPECT_NEAR(distanceEarth(LOS_ANGELES_LAT, LOS_ANGELES_LNG, 34.3197956, LOS_ANGELES_LNG), 29999.9,
              0.01);
  EXPECT_NEAR(distanceEarth(LOS_ANGELES_LAT, LOS_ANGELES_LNG, 34.3198001, LOS_ANGELES_LNG), 30000.4,
              0.01);
  // getDistance truncates to whole metres rather than rounding, so 29999.9 becomes 29999. The
  // strict comparison against the default 30000 then puts only the first trip inside.
  EXPECT_EQ(classifier.getDistance(LOS_ANGELES_LAT, LOS_ANGELES_LNG, inside), 29999);
  EXPECT_EQ(classifier.getDistance(LOS_ANGELES_LAT, LOS_ANGELES_LNG, outside), 30000);
  EXPECT_TRUE(classifier.isSubway(inside));
  EXPECT_FALSE(classifier.isSubway(outside));
}

TEST(Subway, EveryCentreCountsAndOnlyTheFirstUsablePointDecides) {
  const PublicTransportation& classifier = PublicTransportation::getInstance();
  // Eleven centres. A single fix on any of them is a subway trip, but a trip that starts on the
  // prairie is not one, even though it ends on a centre.
  const double centres[][2] = {
      {33.755, -84.39},         {39.283333, -76.533333}, {42.358055, -71.063611},
      {41.836944, -87.684722},  {41.482222, -81.669722}, {34.05, -118.25},
      {25.775277, -80.208888},  {40.712777, -74.005833}, {39.95, -75.166666},
      {37.783333, -122.416666}, {38.904722, -77.016388},
  };
  for (const auto& centre : centres) {
    EXPECT_TRUE(classifier.isSubway({fix(centre[0], centre[1])})) << centre[0] << ", " << centre[1];
    // Leaving the start far away, the trip ends at the centre: not a subway start.
    EXPECT_FALSE(classifier.isSubway({fix(PRAIRIE_LAT, PRAIRIE_LNG), fix(centre[0], centre[1])}));
  }
  // An empty trip has no usable point, so it is never a subway trip.
  EXPECT_FALSE(classifier.isSubway({}));
}

TEST(Subway, MixedMarkerPositionsArePassedOver) {
  const PublicTransportation& classifier = PublicTransportation::getInstance();
  struct Case {
    double lat;
    double lng;
    bool usable;
  } cases[] = {
      {-1.0, 0.0, false},
      {0.0, -1.0, false},
      {0.0, 0.0, true},  // the Gulf of Guinea, far from every centre
      {-1.0, -1.0, true},
  };
  // When the first point is unusable, the New York fix becomes the deciding point, giving distance
  // 0 and a subway trip. A usable first point in the Gulf of Guinea decides against.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first point (" << c.lat << ", " << c.lng << ")");
    const std::vector<RoadEventPoint> trip = {fix(c.lat, c.lng), fix(NEW_YORK_LAT, NEW_YORK_LNG)};
    EXPECT_EQ(classifier.isSubway(trip), !c.usable);
    EXPECT_EQ(classifier.getDistance(NEW_YORK_LAT, NEW_YORK_LNG, trip) == 0, !c.usable);
  }
  // Point types play no part in the subway test.
  EXPECT_TRUE(classifier.isSubway({{NEW_YORK_LAT, NEW_YORK_LNG, 0, 0.0, PointType::EVENT}}));
}

TEST(Subway, DistanceOfATripWithoutUsablePointIsTheLargest) {
  const PublicTransportation& classifier = PublicTransportation::getInstance();
  // An empty trip measures INT64_MAX. The value is written as a literal so the number itself is
  // pinned, not just the limit.
  EXPECT_EQ(classifier.getDistance(NEW_YORK_LAT, NEW_YORK_LNG, {}), 9223372036854775807);
  EXPECT_EQ(classifier.getDistance(NEW_YORK_LAT, NEW_YORK_LNG, {fix(-1.0, 0.0), fix(0.0, -1.0)}),
            std::numeric_limits<int64_t>::max());
}

TEST(Subway, NotANumberPositionIsFarFromEveryCity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PublicTransportation& classifier = PublicTransportation::getInstance();
  const std::vector<RoadEventPoint> unmeasurable = {fix(nan, NEW_YORK_LNG)};
  // A NaN on either side yields INT64_MAX rather than an integer converted from NaN, so the
  // threshold test fails.
  EXPECT_EQ(classifier.getDistance(NEW_YORK_LAT, NEW_YORK_LNG, unmeasurable),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(classifier.getDistance(nan, nan, {fix(NEW_YORK_LAT, NEW_YORK_LNG)}),
            std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(classifier.isSubway(unmeasurable));
}

TEST_F(ClassifySettings, SubwayThresholdIsRead) {
  const std::vector<RoadEventPoint> inside = fixesAt(34.3197956, LOS_ANGELES_LNG, 1);
  // A threshold of 29999 excludes the 29999 m trip through the strict comparison. INT64_MAX admits
  // it, but an empty trip's INT64_MAX distance is still not below INT64_MAX.
  ZudediZaradSettings::setSubwayDistanceThreshold(29999);
  EXPECT_FALSE(PublicTransportation::getInstance().isSubway(inside));
  ZudediZaradSettings::setSubwayDistanceThreshold(std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(PublicTransportation::getInstance().isSubway(inside));
  EXPECT_FALSE(PublicTransportation::getInstance().isSubway({}));
}

// --- plane --------------------------------------------------------------------

struct Sample {
  PointType type;
  double speed;
};

// Every sample sits at the prairie point, so only type and speed differ and subway evidence never
// enters.
std::vector<RoadEventPoint> run(const std::vector<Sample>& samples) {
  std::vector<RoadEventPoint> points;
  for (const Sample& s : samples) points.push_back({PRAIRIE_LAT, PRAIRIE_LNG, 0, s.speed, s.type});
  return points;
}

// Index of the point after which the plane test first holds, or -1.
int firstFlightPoint(const std::vector<Sample>& samples) {
  // Tries every prefix, the empty one first, and returns the index of the last point in the
  // shortest prefix that passes. An empty prefix that passed would also return -1.
  for (size_t n = 0; n <= samples.size(); ++n) {
    const std::vector<Sample> prefix(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(n));
    if (PublicTransportation::getInstance().isPlane(run(prefix))) return static_cast<int>(n) - 1;
  }
  return -1;
}

TEST(Plane, NeedsThreeFastGpsFixesWithoutASlowFixBetween) {
  constexpr PointType G = PointType::GPS_FIX;
  constexpr PointType C = PointType::CORNERING;
  constexpr PointType E = PointType::EVENT;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<Sample> samples;
    int flightAt;
  } cases[] = {
      {"slow fix restarts the run", {{G, 80}, {G, 80}, {G, 10}, {G, 80}, {G, 80}, {G, 80}}, 5},
      {"cornering point does not break it", {{G, 80}, {C, 0}, {G, 80}, {G, 76}}, 3},
      {"threshold itself counts", {{G, 75}, {G, 75}, {G, 75}}, 2},
      {"just below does not", {{G, 74.999}, {G, 75}, {G, 75}}, -1},
      {"fast events are no evidence", {{E, 300}, {C, 300}, {G, 80}, {G, 80}, {E, 300}}, -1},
      {"NaN speed restarts the run", {{G, 80}, {G, 80}, {G, nan}, {G, 80}, {G, 80}}, -1},
  };
  // In the first case the slow fix at index 2 resets the count, so fixes 3 to 5 make the run of
  // three and the flight starts at 5. A cornering point is skipped without resetting the run.
  // EVENT and CORNERING speeds never count as fast, and a NaN speed resets the run like a slow
  // fix.
  for (const Case& c : cases) {
    EXPECT_EQ(firstFlightPoint(c.samples), c.flightAt) << c.what;
  }
}

TEST_F(ClassifySettings, PlaneSettingsAreRead) {
  // Two fixes at 50 fail both the default speed threshold and the default run length. Lowering the
  // settings to 50 and 2 makes them a flight. A run length of INT64_MAX can never be reached.
  const std::vector<RoadEventPoint> twoFast =
      run({{PointType::GPS_FIX, 50}, {PointType::GPS_FIX, 50}});
  EXPECT_FALSE(PublicTransportation::getInstance().isPlane(twoFast));
  ZudediZaradSettings::setPlaneSpeedThreshold(50);
  ZudediZaradSettings::setPlaneHighSpeedPointsCount(2);
  EXPECT_TRUE(PublicTransportation::getInstance().isPlane(twoFast));
  ZudediZaradSettings::setPlaneHighSpeedPointsCount(std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(PublicTransportation::getInstance().isPlane(twoFast));
}

// --- factory and threads ------------------------------------------------------

TEST(TransportationClassifier, FactoryMakesAFreshEquivalentClassifier) {
  // Unlike getInstance, each get call returns a new object, which must still be a
  // PublicTransportation and classify the same way.
  const std::shared_ptr<razazozovu::TransportationClassifierInterface> a =
      razazozovu::TransportationClassifierInterface::get();
  const std::shared_ptr<razazozovu::TransportationClassifierInterface> b =
      razazozovu::TransportationClassifierInterface::get();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(dynamic_cast<PublicTransportation*>(a.get()), nullptr);
  const std::vector<TransportationResult> results =
      a->classify(fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10), expecting(11));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].confidence, 0.8);
}

TEST(TransportationClassifier, ThreadsClassifyingTheSameTripsAgree) {
  // The four trips cover a subway start, a long fast run, a near-threshold start, and an unusable
  // first point followed by fast fixes.
  const std::vector<std::vector<RoadEventPoint>> trips = {
      fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10),
      fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 40, 90.0),
      fixesAt(34.3197956, LOS_ANGELES_LNG, 6),
      {fix(-1.0, 0.0), fix(NEW_YORK_LAT, NEW_YORK_LNG, 80.0), fix(1.0, 1.0, 80.0), fix(1.0, 1.0)},
  };
  // Each call builds its own classifier and runs every trip 200 times. The confidences are
  // collected in a fixed order so runs compare element by element.
  const auto classifyAll = [&trips]() {
    const auto classifier = razazozovu::TransportationClassifierInterface::get();
    std::vector<double> confidences;
    for (int repeat = 0; repeat < 200; ++repeat) {
      for (const auto& trip : trips) {
        for (const TransportationResult& r : classifier->classify(trip, expecting(11))) {
          confidences.push_back(r.confidence);
        }
      }
    }
    return confidences;
  };
  // The single-threaded reference is taken first. Four threads then repeat the same work at once,
  // and any differing confidence fails for that thread.
  const std::vector<double> reference = classifyAll();
  constexpr int THREADS = 4;
  std::vector<std::vector<double>> results(THREADS);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    // Each thread writes only its own slot of results, which was sized beforehand, so join is the
    // only synchronisation needed.
    threads.emplace_back([&results, &classifyAll, t]() { results[t] = classifyAll(); });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < THREADS; ++t) EXPECT_EQ(results[t], reference) << "thread " << t;
}

}  // namespace

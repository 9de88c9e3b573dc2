// The real-roads simulation on the committed Gothenburg clip (around the
// Götaälvbron river crossing, a divided bridge, and the E45), whose Routino
// database CTest builds first (scripts/fetch-city.sh --database).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "razazozovu/DistanceEarth.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"
#include "sim/ApplicationLoop.hpp"
#include "sim/Evaluation.hpp"
#include "sim/GpsFaults.hpp"
#include "sim/RoadCity.hpp"
#include "sim/RoadDrive.hpp"
#include "sim/RoutinoDirections.hpp"
#include "sim/TripWorld.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::LatLng;

// Ends of Götaälvbron's northbound carriageway (OpenStreetMap way 4498568).
const LatLng kBridgeSouth{57.7103332, 11.9698748, 0.0};
const LatLng kBridgeNorth{57.7178405, 11.9639855, 0.0};
// The carriageway's own geometry, summed by hand over its 36 vertices with
// the haversine formula (radius 6371 km): 938.3 m.
constexpr double kBridgeMetres = 938.3;

class RealRoadsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    city_ = std::make_unique<sim::RoadCity>(sim::RoadCityFiles{CLIP_ROADS, CLIP_DATABASE, "clip"});
  }
  static void TearDownTestSuite() { city_.reset(); }

  static sim::RoutinoDirections directions() {
    return sim::RoutinoDirections(city_->router(), city_->network().frame());
  }

  static std::unique_ptr<sim::RoadCity> city_;
};

std::unique_ptr<sim::RoadCity> RealRoadsTest::city_;

bool contains(const std::vector<int64_t>& list, int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

TEST_F(RealRoadsTest, LegAcrossTheRiverIsTheBridgeLength) {
  sim::RoutinoDirections service = directions();
  const std::vector<sim::DirectionsLeg> legs = service.route({kBridgeSouth, kBridgeNorth});
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_TRUE(legs[0].routed);
  EXPECT_NEAR(static_cast<double>(legs[0].distance), kBridgeMetres, 3.0);
  EXPECT_EQ(legs[0].turnScore, 0.0);
  EXPECT_EQ(service.requestCount(), 1);
}

TEST_F(RealRoadsTest, OneWayCarriagewayDrivenTheWrongWayGoesRoundByTheOtherOne) {
  sim::RoutinoDirections service = directions();
  // The same two places the other way: the router may not drive the
  // northbound carriageway south, so it goes round.
  const std::vector<sim::DirectionsLeg> legs =
      service.route({kBridgeNorth, kBridgeSouth, kBridgeNorth});
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_TRUE(!legs[0].routed || legs[0].distance > 2 * kBridgeMetres) << legs[0].distance;
  EXPECT_NEAR(static_cast<double>(legs[1].distance), kBridgeMetres, 3.0);
}

TEST_F(RealRoadsTest, UnroutableLegAnswersThePenaltyDistance) {
  sim::RoutinoDirections service = directions();
  // A point that snaps to a piece of road with no legal way out in the clip.
  const LatLng stranded{57.712855, 11.972559, 0.0};
  const std::vector<sim::DirectionsLeg> legs = service.route({stranded, kBridgeSouth});
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_FALSE(legs[0].routed);
  const double straight =
      distanceEarth(stranded.lat, stranded.lng, kBridgeSouth.lat, kBridgeSouth.lng);
  EXPECT_EQ(legs[0].distance, static_cast<int64_t>(std::round(sim::unroutablePenalty(straight))));
  EXPECT_EQ(service.unroutedLegCount(), 1);
}

// A car along the south bank at 10 m/s, one fix a second; one fix shown on
// the north bank, 0.8 km away in a straight line and 2.5 km by road over the
// bridge: a suspected place must span it and the refinement by distance
// must remove it.
TEST_F(RealRoadsTest, FixPushedAcrossTheRiverIsSuspectedAndRemoved) {
  sim::RoutinoRouter& router = city_->router();
  const sim::RouterLeg bank = router.route({57.7108, 11.9600}, {57.7125, 11.9790});
  ASSERT_TRUE(bank.routed);
  std::vector<razazozovu::RoadEventPoint> trip;
  size_t piece = 0;
  for (double s = 0.0; s <= bank.metres(); s += 10.0) {
    while (piece + 2 < bank.along.size() && bank.along[piece + 1] < s) ++piece;
    const double span = bank.along[piece + 1] - bank.along[piece];
    const double t = span > 0.0 ? std::clamp((s - bank.along[piece]) / span, 0.0, 1.0) : 0.0;
    const sim::GeoPosition& a = bank.path[piece];
    const sim::GeoPosition& b = bank.path[piece + 1];
    trip.push_back({a.lat + (b.lat - a.lat) * t, a.lng + (b.lng - a.lng) * t,
                    1718000000000 + static_cast<int64_t>(trip.size()) * 1000, 10.0,
                    razazozovu::PointType::GPS_FIX});
  }
  ASSERT_GT(trip.size(), 100u);
  const size_t pushed = trip.size() * 3 / 4;
  const sim::GeoPosition northBank{57.7182882, 11.9707629};
  const sim::RouterLeg overTheBridge =
      router.route({trip[pushed].lat, trip[pushed].lng}, northBank);
  const double straight =
      distanceEarth(trip[pushed].lat, trip[pushed].lng, northBank.lat, northBank.lng);
  ASSERT_TRUE(overTheBridge.routed);
  ASSERT_GT(overTheBridge.metres(), 2.5 * straight);
  trip[pushed].lat = northBank.lat;
  trip[pushed].lng = northBank.lng;

  sim::RoutinoDirections service = directions();
  const auto facade = razazozovu::ListImportantPointsInterface::get();
  const sim::LoopOutcome outcome = sim::runApplicationLoop(*facade, trip, service);
  const auto index = static_cast<int64_t>(pushed);
  EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front();
  ASSERT_TRUE(contains(outcome.importantIndices, index));
  EXPECT_TRUE(std::any_of(outcome.suspectedPlaces.begin(), outcome.suspectedPlaces.end(),
                          [&](const sim::SuspectedPlace& p) {
                            return p.previousIndex <= index && index <= p.nextIndex;
                          }));
  EXPECT_TRUE(contains(outcome.removedByDistance, index));
  EXPECT_FALSE(contains(outcome.finalIndices, index));
}

TEST_F(RealRoadsTest, DriveIsMuchLongerThanTheQuickestRouteBetweenItsEnds) {
  sim::RoadDriveParams params;
  params.minutes = 15.0;  // the clip is small: enough time for several stops
  for (uint64_t seed : {2, 3}) {
    params.seed = seed;
    const sim::RoadDrive drive = sim::simulateRoadDrive(*city_, params);
    EXPECT_EQ(drive.drive.gpsFixCount, 901) << "seed " << seed;
    EXPECT_EQ(drive.drive.points.size(), drive.roads.size());
    const sim::LocalFrame& frame = city_->network().frame();
    const sim::RouterLeg fastest = city_->router().route(frame.toGeo(drive.drive.route.front()),
                                                         frame.toGeo(drive.drive.route.back()));
    ASSERT_TRUE(fastest.routed) << "seed " << seed;
    EXPECT_GT(drive.drive.drivenMetres, 1.3 * fastest.metres()) << "seed " << seed;
    EXPECT_GE(drive.stops.size(), 3u);
    size_t corners = 0;
    for (const razazozovu::RoadEventPoint& p : drive.drive.points) {
      if (p.mtype != razazozovu::PointType::CORNERING) continue;
      ++corners;
      const auto at = std::find_if(drive.drive.events.begin(), drive.drive.events.end(),
                                   [&](const sim::DrivingEvent& e) { return e.time == p.time; });
      ASSERT_NE(at, drive.drive.events.end());
      EXPECT_GE(at->magnitude, sim::kHardCorneringLateral);
    }
    EXPECT_GT(corners, 0u) << "seed " << seed;
  }
}

// Each fault displaces what it says, and its ground truth names exactly the
// points it displaced.
TEST_F(RealRoadsTest, FaultGeneratorsProduceWhatTheySay) {
  sim::RoadDriveParams params;
  params.minutes = 5.0;
  params.seed = 2;
  const sim::RoadDrive clean = sim::simulateRoadDrive(*city_, params);
  const sim::FaultPlan plan =
      sim::parseFaultPlan("spike,burst,barrier,drift,coldstart", params.minutes);
  const sim::FaultyDrive faulty = sim::addFaults(clean, *city_, plan, 7);
  const sim::LocalFrame& frame = city_->network().frame();
  const auto offset = [&](size_t i) {
    const razazozovu::RoadEventPoint& p = faulty.drive.points[i];
    return sim::distance(frame.toLocal({p.lat, p.lng}), faulty.drive.truePositions[i]);
  };
  std::vector<sim::FaultKind> kinds;
  for (const sim::Fault& fault : faulty.faults) {
    kinds.push_back(fault.kind);
    ASSERT_FALSE(fault.indices.empty());
    const char* name = sim::faultName(fault.kind);
    for (size_t i : fault.indices) {
      EXPECT_TRUE(std::binary_search(faulty.drive.glitches.begin(), faulty.drive.glitches.end(), i))
          << name;
    }
    switch (fault.kind) {
      case sim::FaultKind::SPIKE:
        EXPECT_EQ(fault.indices.size(), 1u);
        EXPECT_GT(offset(fault.indices[0]), 60.0);
        break;
      case sim::FaultKind::BURST:
        EXPECT_GE(fault.indices.size(), 3u);
        EXPECT_LE(fault.indices.size(), 10u);
        for (size_t i : fault.indices) EXPECT_NEAR(offset(i), 90.0, 60.5) << name;
        break;
      case sim::FaultKind::BARRIER:
        for (size_t i : fault.indices) {
          const razazozovu::RoadEventPoint& shown = faulty.drive.points[i];
          const sim::GeoPosition truth = frame.toGeo(faulty.drive.truePositions[i]);
          const double straight = offset(i);
          const sim::RouterLeg byRoad = city_->router().route(truth, {shown.lat, shown.lng});
          EXPECT_LT(straight, 160.0);
          EXPECT_TRUE(!byRoad.routed || byRoad.metres() >= 3.0 * straight + 250.0)
              << byRoad.metres() << " m by road, " << straight << " m straight";
        }
        break;
      case sim::FaultKind::DRIFT:
        for (size_t i : fault.indices) {
          EXPECT_EQ(clean.trueSpeeds[i], 0.0);
          EXPECT_LE(offset(i), 41.0);
        }
        break;
      case sim::FaultKind::COLDSTART:
        EXPECT_EQ(fault.indices.front(), 0u);
        EXPECT_GT(offset(fault.indices.front()), 190.0);
        EXPECT_LT(offset(fault.indices.back()), offset(fault.indices.front()));
        break;
      case sim::FaultKind::TUNNEL:
        ADD_FAILURE() << "no tunnel was asked for";
        break;
    }
  }
  for (sim::FaultKind kind : {sim::FaultKind::SPIKE, sim::FaultKind::BURST, sim::FaultKind::BARRIER,
                              sim::FaultKind::COLDSTART}) {
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << sim::faultName(kind);
  }
}

// The evaluation must not praise a setting that throws the route away: with
// a turn filter that drops both ends of every leg that turns at all, almost
// no point is kept, and the final route must then score clearly worse than
// with the defaults, in precision and in how much of the road driven it
// follows, although its length may come out closer (straight lines between
// far points cut the corners that the clip's unroutable legs add).
TEST_F(RealRoadsTest, SettingThatDropsAlmostEveryPointScoresWorseThanTheDefaults) {
  const sim::TripWorld world(*city_);
  sim::TripSettings trips;
  trips.minutes = 5.0;
  const auto evaluate = [&] {
    std::vector<sim::TripFigures> figures;
    for (uint64_t seed : {1, 2, 3}) figures.push_back(sim::evaluateTrip(world, trips, seed));
    return sim::summarize(figures);
  };
  const sim::EvalSummary defaults = evaluate();
  SettingsGuard guard;
  razazozovu::TripDirectionSettings::setStraightRoadMaxTurnScore(0.0);
  razazozovu::TripDirectionSettings::setSlightTurnFactor(100.0);
  const sim::EvalSummary control = evaluate();

  EXPECT_LT(control.keptShare(), 0.1);
  EXPECT_GT(defaults.keptShare(), 0.6);
  EXPECT_EQ(defaults.failedTrips + control.failedTrips, 0);
  EXPECT_LT(control.precision(), defaults.precision() - 0.1);
  EXPECT_LT(control.meanTruePathNear(), defaults.meanTruePathNear() - 0.15);
}

TEST(FaultPlanTest, NamesCountsAndMix) {
  const sim::FaultPlan listed = sim::parseFaultPlan("burst=2,tunnel,coldstart", 10.0);
  EXPECT_EQ(listed.bursts, 2);
  EXPECT_EQ(listed.spikes, 0);
  EXPECT_TRUE(listed.tunnels);
  EXPECT_FALSE(listed.drift);
  EXPECT_EQ(listed.coldStartChance, 1.0);
  const sim::FaultPlan mix = sim::parseFaultPlan("mix", 30.0);
  EXPECT_EQ(mix.spikes, 0);
  EXPECT_EQ(mix.barriers, 3);
  EXPECT_TRUE(mix.tunnels && mix.drift);
  for (const char* bad : {"glitch", "tunnel=2", "burst=", "burst=-1", "spike=x"}) {
    EXPECT_THROW(sim::parseFaultPlan(bad, 10.0), std::invalid_argument) << bad;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "FaultyTrips.hpp"
#include "important_points/TripCleaner.hpp"

namespace {

using faulty_trips::at;
using faulty_trips::burst;
using faulty_trips::burstAroundEvents;
using faulty_trips::road;
using faulty_trips::shifted;
using faulty_trips::Trip;
using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using Parameters = TripCleaner::Parameters;
using Positions = std::vector<size_t>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 10 fixes driving at 15 m/s, a stop at 150 m east (reported 0.2 m/s) with
// one fix for each entry of north, that many metres north of the stop, then
// 10 fixes driving on.
Trip driveWithStop(const std::vector<double>& north) {
  Trip trip;
  double seconds = 0.0;
  for (size_t k = 0; k < 10; ++k) trip.push_back(at(15.0 * k, 0.0, seconds++, 15.0));
  for (double metres : north) trip.push_back(at(150.0, metres, seconds++, 0.2));
  for (size_t k = 1; k <= 10; ++k) trip.push_back(at(150.0 + 15.0 * k, 0.0, seconds++, 15.0));
  return trip;
}

Parameters parts(bool bursts, bool speeds, bool stopDrift) {
  Parameters p;
  p.bursts = bursts;
  p.speeds = speeds;
  p.stopDrift = stopDrift;
  return p;
}

const Parameters kBursts = parts(true, false, false);
const Parameters kSpeeds = parts(false, true, false);
const Parameters kStops = parts(false, false, true);
const Parameters kAll = parts(true, true, true);

Positions range(size_t first, size_t last) {
  Positions positions;
  for (size_t k = first; k <= last; ++k) positions.push_back(k);
  return positions;
}

struct CleaningCase {
  const char* name;
  std::function<Trip()> trip;
  Parameters parameters;
  Positions dropped;
};

void PrintTo(const CleaningCase& c, std::ostream* os) { *os << c.name; }

class Cleaning : public ::testing::TestWithParam<CleaningCase> {};

TEST_P(Cleaning, DropsExactlyTheFaultyFixes) {
  const CleaningCase& c = GetParam();
  EXPECT_EQ(TripCleaner(c.parameters).findDropped(c.trip()), c.dropped);
}

// A fix 60 m off the road.
Trip spike() { return shifted(road(30), 10, 10, 0.0, 60.0); }
// Eight fixes on a parallel road 40 m north.
Trip wrongRoad() { return shifted(road(40), 20, 27, 0.0, 40.0); }
// Twelve fixes on a parallel road: longer than a burst may be.
Trip longWrongRoad() { return shifted(road(40), 10, 21, 0.0, 40.0); }
// The spike of spike() with a fix without a usable location just before it.
Trip spikeAfterAnInvalidFix() {
  Trip trip = spike();
  trip.insert(trip.begin() + 10, at(0.0, 0.0, 9.5, 15.0));
  trip[10].lat = 0.0;
  return trip;
}
// A stop of 40 fixes drifting 2 m a second up to 30 m north and back: its
// fixes 12 to 27 (trip positions 22 to 37) lie more than 15 m off.
Trip driftingStop() {
  std::vector<double> north(40, 0.0);
  for (size_t s = 5; s < 35; ++s) north[s] = 2.0 * static_cast<double>(s < 20 ? s - 4 : 35 - s);
  return driveWithStop(north);
}

Parameters withMaxRun(int32_t fixes) {
  Parameters p = kBursts;
  p.burstMaxFixes = fixes;
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cleaning,
    ::testing::Values(
        CleaningCase{"SpikeAsABurstOfOne", spike, kBursts, {10}},
        CleaningCase{"SpikeBySpeed", spike, kSpeeds, {10}},
        CleaningCase{"SpikeByAllParts", spike, kAll, {10}},
        CleaningCase{"Burst", burst, kBursts, range(10, 13)},
        // Each thrown fix is 15 m/s from its neighbour on one side.
        CleaningCase{"BurstIsNoSpeedSpike", burst, kSpeeds, {}},
        CleaningCase{"WrongRoad", wrongRoad, kAll, range(20, 27)},
        CleaningCase{"RunLongerThanABurst", longWrongRoad, kBursts, {}},
        CleaningCase{"RunAsLongAsTheLongestBurst", longWrongRoad, withMaxRun(12), range(10, 21)},
        CleaningCase{"RunLengthAboveTheCap", longWrongRoad, withMaxRun(1 << 30), range(10, 21)},
        CleaningCase{"NoRunLength", spike, withMaxRun(-5), {}},
        CleaningCase{
            "CorneringAndEventInsideABurstStay", burstAroundEvents, kAll, {10, 11, 13, 15}},
        CleaningCase{
            "FixWithoutLocationIsNeitherDroppedNorAnAnchor", spikeAfterAnInvalidFix, kAll, {11}},
        CleaningCase{"DriftingStop", driftingStop, kStops, range(22, 37)},
        // Slow drift is neither a burst nor a spike.
        CleaningCase{"DriftWhenStopDriftIsOff", driftingStop, parts(true, true, false), {}},
        // A three-fix stop whose last two fixes lie 20 m off would keep only
        // its first fix: it keeps all three.
        CleaningCase{"StopNeverLeftWithOneFix",
                     [] {
                       return driveWithStop({0.0, 20.0, 20.0});
                     },
                     kStops,
                     {}},
        CleaningCase{"TwoSlowFixesAreNoStop",
                     [] {
                       return driveWithStop({0.0, 20.0});
                     },
                     kStops,
                     {}},
        CleaningCase{"FirstAndLastFixesStay",
                     [] { return shifted(shifted(road(20), 0, 0, 0, 60), 19, 19, 0, 60); },
                     kAll,
                     {}},
        CleaningCase{"CleanRoad", [] { return road(100); }, kAll, {}},
        CleaningCase{"EveryPartOff", spike, parts(false, false, false), {}}));

// Trips at the edges: nothing too short, unknown speeds and backward times
// stop the decisions they enter, and odd coordinates, times and settings are
// defined.
TEST(CleaningEdges, ShortTripsAndUnknownQuantities) {
  const Trip threeFixes = shifted(road(3), 1, 1, 0.0, 60.0);
  EXPECT_EQ(TripCleaner(kAll).findDropped({}), Positions{});
  EXPECT_EQ(TripCleaner(kAll).findDropped(road(1)), Positions{});
  EXPECT_EQ(TripCleaner(kAll).findDropped(shifted(road(2), 1, 1, 0, 500)), Positions{});
  EXPECT_EQ(TripCleaner(kAll).findDropped(threeFixes), Positions{1});

  // No speed known around the burst: no distance to place its fixes by.
  Trip unknownSpeeds = burst();
  for (size_t k = 9; k <= 14; ++k) unknownSpeeds[k].speed = k % 2 == 0 ? kNaN : -1.0;
  EXPECT_EQ(TripCleaner(kAll).findDropped(unknownSpeeds), Positions{});
  // One pair with one known speed uses that one.
  Trip oneUnknown = burst();
  oneUnknown[11].speed = kNaN;
  EXPECT_EQ(TripCleaner(kBursts).findDropped(oneUnknown), range(10, 13));

  // Time running backwards across the spike.
  Trip backwards = spike();
  backwards[10].time = backwards[8].time;
  backwards[11].time = backwards[7].time;
  EXPECT_EQ(TripCleaner(kAll).findDropped(backwards), Positions{});
}

TEST(CleaningEdges, OddValuesAreDefined) {
  Trip odd = burst();
  odd[3].lat = kNaN;
  odd[4].lng = std::numeric_limits<double>::infinity();
  odd[5].lat = 91.0;
  odd[6].lng = -1.0;
  odd[20].time = std::numeric_limits<int64_t>::min();
  odd[21].time = std::numeric_limits<int64_t>::max();
  odd[22].speed = std::numeric_limits<double>::max();
  odd[23].speed = std::numeric_limits<double>::infinity();
  // The burst is found; no fix without a usable location is dropped.
  EXPECT_EQ(TripCleaner(kAll).findDropped(odd), range(10, 13));

  Parameters nan = kAll;
  nan.burstOffsetMetres = kNaN;
  nan.agreementMetres = kNaN;
  nan.speedFactor = kNaN;
  nan.stopRadiusMetres = kNaN;
  EXPECT_EQ(TripCleaner(nan).findDropped(burst()), Positions{});
  EXPECT_EQ(TripCleaner(nan).findDropped(driftingStop()), Positions{});

  Parameters anySlowFixIsAStop = kStops;
  anySlowFixIsAStop.stopMinFixes = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(TripCleaner(anySlowFixIsAStop).findDropped(driftingStop()), range(22, 37));
}

TEST(DroppedFixes, TakeOutMasksTheFixesAndPutBackRestoresThem) {
  const Trip trip = burst();
  Trip cleaned = trip;
  const DroppedFixes dropped = TripCleaner(kBursts).clean(cleaned);
  EXPECT_EQ(dropped.indices(), (std::vector<int64_t>{10, 11, 12, 13}));
  for (size_t k = 0; k < trip.size(); ++k) {
    const bool masked = k >= 10 && k <= 13;
    EXPECT_EQ(cleaned[k].lat, masked ? 0.0 : trip[k].lat) << k;
    EXPECT_EQ(cleaned[k].lng, masked ? 0.0 : trip[k].lng) << k;
    EXPECT_EQ(cleaned[k].time, trip[k].time) << k;
  }
  dropped.putBack(cleaned);
  for (size_t k = 0; k < trip.size(); ++k) {
    EXPECT_EQ(cleaned[k].lat, trip[k].lat) << k;
    EXPECT_EQ(cleaned[k].lng, trip[k].lng) << k;
  }
  // Nothing to drop: the trip is left as it is.
  Trip clean = road(20);
  EXPECT_TRUE(TripCleaner(kAll).clean(clean).empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "FaultyTrips.hpp"
#include "geo/DistanceCalculatorAdaptive.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using faulty_trips::Trip;
using razazozovu::LatLng;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;
using Indices = std::vector<int64_t>;

// Every position of a trip of count points except those in left out.
Indices positionsExcept(size_t count, const Indices& leftOut) {
  Indices positions;
  for (size_t k = 0; k < count; ++k) {
    bool kept = true;
    for (int64_t skip : leftOut) kept = kept && skip != static_cast<int64_t>(k);
    if (kept) positions.push_back(static_cast<int64_t>(k));
  }
  return positions;
}

void expectSameTrip(const Trip& actual, const Trip& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(actual[k].lat, expected[k].lat) << k;
    EXPECT_EQ(actual[k].lng, expected[k].lng) << k;
    EXPECT_EQ(actual[k].time, expected[k].time) << k;
    EXPECT_EQ(actual[k].speed, expected[k].speed) << k;
    EXPECT_EQ(actual[k].mtype, expected[k].mtype) << k;
  }
}

// A facade with every cleaning part on; trips of fewer than 70 points, whose
// every valid point is important.
class FacadeCleaning : public SettingsTest {
 protected:
  FacadeCleaning() {
    TripDirectionSettings::setBurstCleaning(true);
    TripDirectionSettings::setSpeedCleaning(true);
    TripDirectionSettings::setStopDriftCleaning(true);
  }

  void setTrip(const Trip& trip) {
    trip_ = trip;
    facade.setRoadEventPoints(trip_);
  }

  // Road distances of the current important points' legs, bigger ones doubled.
  Indices legs(const std::vector<size_t>& bigger) const {
    DistanceCalculatorAdaptive calculator;
    Indices distances = calculator.calcDistances(trip_, facade.getState().importantPoints, true);
    for (size_t leg : bigger) distances.at(leg) *= 2;
    return distances;
  }

  Trip trip_;
  ListImportantPoints facade;
};

TEST_F(FacadeCleaning, DroppedFixesAreNeverImportantAndTheTripComesBackAsGiven) {
  // Fixes 10, 11, 13 and 15 thrown off; a cornering point (12) and a driving
  // event (14) among them.
  const Trip trip = faulty_trips::burstAroundEvents();
  setTrip(trip);

  const Indices dropped{10, 11, 13, 15};
  EXPECT_EQ(facade.getDroppedPointIndices(), dropped);
  expectSameTrip(facade.getRoadEventPoints(), trip);
  const Indices important = facade.getImportantPointIndices();
  EXPECT_EQ(important, positionsExcept(trip.size(), dropped));

  // The requests carry the caller's points at those indices.
  std::vector<LatLng> carried;
  for (const std::vector<LatLng>& request : facade.getImportantPoints()) {
    carried.insert(carried.end(), request.begin() + (carried.empty() ? 0 : 1), request.end());
  }
  ASSERT_EQ(carried.size(), important.size());
  for (size_t k = 0; k < important.size(); ++k) {
    EXPECT_EQ(carried[k].lat, trip[important[k]].lat) << k;
    EXPECT_EQ(carried[k].lng, trip[important[k]].lng) << k;
  }

  // A new trip replaces the dropped fixes of the old one.
  setTrip(faulty_trips::road(20));
  EXPECT_TRUE(facade.getDroppedPointIndices().empty());
  expectSameTrip(facade.getRoadEventPoints(), faulty_trips::road(20));
}

// Important points: trip positions 0-9 and 14-29 (10-13 dropped). Important
// point 9 is trip position 9, important point 10 trip position 14.
TEST_F(FacadeCleaning, RefinementsReportPositionsInTheCallersTrip) {
  setTrip(faulty_trips::burst());
  ASSERT_EQ(facade.getImportantPointIndices(), positionsExcept(30, {10, 11, 12, 13}));

  // Leg 9 (trip 9 to 14) twisted, more so around its end: trip 14 goes.
  std::vector<double> turns(25, 0.0);
  turns[9] = 3.0;
  turns[10] = 1.0;
  EXPECT_EQ(facade.refinePointsWithTurnFilter({}, turns), (Indices{14}));
  EXPECT_EQ(facade.getImportantPointIndices(), positionsExcept(30, {10, 11, 12, 13, 14}));

  // Leg 9 (trip 9 to 14) longer on the road: sets around both its ends, and
  // bypasses short enough to leave each middle point out.
  setTrip(faulty_trips::burst());
  ASSERT_FALSE(facade.getPointsOfSuspectedDistances(legs({9})).empty());
  Indices bypasses(facade.getState().suspectedPoints.size() - 1, 0);
  EXPECT_EQ(facade.refineRoadEventPoints(bypasses), (Indices{9, 14}));
  EXPECT_FALSE(facade.hasError());
  EXPECT_EQ(facade.getImportantPointIndices(), positionsExcept(30, {9, 10, 11, 12, 13, 14}));
}

// A facade given trip after trip takes each into the storage of the one
// before last, and answers every one as a fresh facade does, cleaned or not.
TEST_F(FacadeCleaning, TripsTakeTheStorageOfEarlierTripsAndAnswerAsOnAFreshFacade) {
  const Trip trips[] = {faulty_trips::burstAroundEvents(), faulty_trips::burst(),
                        faulty_trips::road(20), faulty_trips::burst()};
  const RoadEventPoint* firstStorage = nullptr;
  for (bool cleaning : {true, false}) {
    TripDirectionSettings::setBurstCleaning(cleaning);
    for (size_t k = 0; k < std::size(trips); ++k) {
      SCOPED_TRACE(testing::Message() << "cleaning " << cleaning << ", trip " << k);
      setTrip(trips[k]);
      if (firstStorage == nullptr) firstStorage = facade.getState().points.data();
      // Trip 2 goes into the storage of trip 0, no shorter than it.
      if (cleaning && k == 2) {
        EXPECT_EQ(facade.getState().points.data(), firstStorage);
      }
      ListImportantPoints fresh;
      fresh.setRoadEventPoints(trips[k]);
      expectSameTrip(facade.getRoadEventPoints(), trips[k]);
      expectSameTrip(facade.getState().points, fresh.getState().points);
      EXPECT_EQ(facade.getDroppedPointIndices(), fresh.getDroppedPointIndices());
      EXPECT_EQ(facade.getImportantPointIndices(), fresh.getImportantPointIndices());
    }
  }
  // The storage lent out is empty, with the replaced trip's capacity.
  const std::vector<RoadEventPoint> storage = facade.takeTripStorage();
  EXPECT_TRUE(storage.empty());
  EXPECT_GE(storage.capacity(), faulty_trips::road(20).size());
}

TEST(FacadeWithoutCleaning, KeepsEveryFixAndDropsNone) {
  ListImportantPoints facade;
  const Trip trip = faulty_trips::burst();
  facade.setRoadEventPoints(trip);
  EXPECT_TRUE(facade.getDroppedPointIndices().empty());
  expectSameTrip(facade.getState().points, trip);
  EXPECT_EQ(facade.getImportantPointIndices(), positionsExcept(trip.size(), {}));
}

}  // namespace

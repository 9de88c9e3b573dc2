/*
 * Tests the facade that ListImportantPointsInterface::get() returns. Each call to get() logs one
 * info line and gives a new facade with no trip and no error, though every facade holds the same
 * distance calculator. Setting a trip replaces the stored points and the chosen important indices.
 * A failed computing call sets the error flag and logs the message, a later success clears only
 * the flag, and the message stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TripPoints.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "support/LogCapture.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;

// The exact error text for empty input, matched against both getErrorMessage and the logged line.
constexpr const char* kEmptyLists = "lists can not be empty";

TEST(ListImportantPoints, GetLogsAndReturnsAnEmptyFacade) {
  // The capture starts before get(), so the init line is its single entry.
  LogCapture log;
  const std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
  ASSERT_NE(facade, nullptr);

  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_EQ(log.captured()[0].priority, LogPriority::INFO);
  EXPECT_EQ(log.captured()[0].tag, Log::TAG);
  EXPECT_EQ(log.captured()[0].text, "Init ListImportantPoints");

  EXPECT_FALSE(facade->hasError());
  EXPECT_EQ(facade->getErrorMessage(), "");
  EXPECT_TRUE(facade->getRoadEventPoints().empty());
  EXPECT_TRUE(facade->getImportantPoints().empty());
  EXPECT_TRUE(facade->getImportantPointIndices().empty());
}

TEST(ListImportantPoints, FacadesFromGetAreIndependentButShareOneCalculator) {
  const auto first = ListImportantPointsInterface::get();
  const auto second = ListImportantPointsInterface::get();
  ASSERT_NE(first, second);

  first->setRoadEventPoints(trip_points::eastward(5));
  EXPECT_EQ(first->getRoadEventPoints().size(), 5u);
  EXPECT_TRUE(second->getRoadEventPoints().empty());
  EXPECT_TRUE(second->getImportantPointIndices().empty());

  // Empty leg distances make only the second facade fail, which shows that error state is kept per
  // facade.
  second->getPointsOfSuspectedDistances({});
  EXPECT_TRUE(second->hasError());
  EXPECT_FALSE(first->hasError());
  EXPECT_EQ(first->getErrorMessage(), "");

  const auto& a = dynamic_cast<const ListImportantPoints&>(*first);
  const auto& b = dynamic_cast<const ListImportantPoints&>(*second);
  // Both facades hold the same calculator pointer, so it is one shared object.
  EXPECT_EQ(a.getFilter().getDistanceCalculator(), b.getFilter().getDistanceCalculator());
  EXPECT_TRUE(a.getFilter().getDistanceCalculator()->isAdaptive());
}

TEST(ListImportantPoints, SetRoadEventPointsStoresTripAndChoosesImportantPoints) {
  const auto facade = ListImportantPointsInterface::get();
  // The expected indices {0, 2, 4, 6} show that only the valid, even positions become important.
  const std::vector<RoadEventPoint> trip = trip_points::everyOtherValid(4);
  facade->setRoadEventPoints(trip);

  const std::vector<RoadEventPoint> stored = facade->getRoadEventPoints();
  ASSERT_EQ(stored.size(), trip.size());
  for (size_t k = 0; k < trip.size(); ++k) {
    EXPECT_EQ(stored[k].lat, trip[k].lat);
    EXPECT_EQ(stored[k].lng, trip[k].lng);
    EXPECT_EQ(stored[k].time, trip[k].time);
  }
  // 64-bit trip positions of the valid points, ascending.
  EXPECT_EQ(facade->getImportantPointIndices(), (std::vector<int64_t>{0, 2, 4, 6}));

  // A new trip replaces everything derived from the old one.
  facade->setRoadEventPoints(trip_points::eastward(3));
  EXPECT_EQ(facade->getImportantPointIndices(), (std::vector<int64_t>{0, 1, 2}));
  // An empty trip also leaves no requests, so nothing from the old trip survives.
  facade->setRoadEventPoints({});
  EXPECT_TRUE(facade->getImportantPointIndices().empty());
  EXPECT_TRUE(facade->getImportantPoints().empty());
}

TEST(ListImportantPoints, EmptyTripFailsDetectionWithEmptyResult) {
  const auto facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints({});
  // The capture starts after the trip is set, so only the detection's error line is counted.
  LogCapture log;
  EXPECT_TRUE(facade->getPointsOfSuspectedDistances({500, 700}).empty());
  EXPECT_TRUE(facade->hasError());
  EXPECT_EQ(facade->getErrorMessage(), kEmptyLists);
  // Logged at error level, the message as the line's whole text.
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_EQ(log.captured()[0].priority, LogPriority::ERROR);
  EXPECT_EQ(log.captured()[0].text, kEmptyLists);
}

TEST(ListImportantPoints, SuccessClearsTheFlagButKeepsTheLastMessage) {
  const auto facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints(trip_points::eastward(3));
  // Empty leg distances on a three-point trip set the error flag, so the next call can show it
  // being cleared.
  facade->refineRoadEventPoints({});
  ASSERT_TRUE(facade->hasError());

  // Three important points and two turn scores: a successful call.
  EXPECT_TRUE(facade->refinePointsWithTurnFilter({}, {0.0, 0.0}).empty());
  EXPECT_FALSE(facade->hasError());
  // The message is never reset, so callers must check hasError to learn whether the last call
  // failed.
  EXPECT_EQ(facade->getErrorMessage(), kEmptyLists);
}

}  // namespace

// The template facade is made by the first get of the process: this suite
// holds a single test so that it runs in a process of its own.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "TripPoints.hpp"
#include "important_points/ListImportantPoints.hpp"
#include "razazozovu/TripDirectionSettings.hpp"
#include "support/SettingsGuard.hpp"

namespace {

using razazozovu::ListImportantPointsInterface;
using razazozovu::TripDirectionSettings;

class FirstGet : public SettingsTest {};

TEST_F(FirstGet, TwoThreadsMakeOneTemplateThatKeepsTheMaxRequestCountOfThatMoment) {
  TripDirectionSettings::setMaxRequestCount(2);
  std::shared_ptr<ListImportantPointsInterface> fromFirst;
  std::shared_ptr<ListImportantPointsInterface> fromSecond;
  std::thread first([&fromFirst] { fromFirst = ListImportantPointsInterface::get(); });
  std::thread second([&fromSecond] { fromSecond = ListImportantPointsInterface::get(); });
  first.join();
  second.join();
  TripDirectionSettings::setMaxRequestCount(7);
  const auto later = ListImportantPointsInterface::get();

  const auto* a = dynamic_cast<const ListImportantPoints*>(fromFirst.get());
  const auto* b = dynamic_cast<const ListImportantPoints*>(fromSecond.get());
  const auto* c = dynamic_cast<const ListImportantPoints*>(later.get());
  ASSERT_TRUE(a && b && c);
  // One template: one calculator for all.
  EXPECT_EQ(a->getFilter().getDistanceCalculator(), b->getFilter().getDistanceCalculator());
  EXPECT_EQ(a->getFilter().getDistanceCalculator(), c->getFilter().getDistanceCalculator());
  for (const ListImportantPoints* facade : {a, b, c}) {
    EXPECT_EQ(facade->getSpanningAlgorithm().getMaxRequestCount(), 2);
  }

  // A facade made after the change still selects for two requests (the 19
  // points they carry, 10 + 9 edge points of a 100-point trip; the 12 + 11 of
  // the setting used to be kept beyond them), and plans with seven.
  later->setRoadEventPoints(trip_points::eastward(100));
  EXPECT_EQ(later->getImportantPointIndices().size(), 19u);
  EXPECT_EQ(later->getImportantPoints().size(), 2u);
}

}  // namespace

/*
 * Checks an IndexPoint built from a road event point and an index: it starts unkept with priority
 * 0, copies latitude, longitude and speed into latLng, and holds the point behind a shared pointer
 * that its copies share. It also checks that ScoreRec and RoadEventPoint aggregate-initialize in
 * field order.
 */
#include <gtest/gtest.h>

#include "razazozovu/RoadEventPoint.hpp"
#include "razazozovu/ScoreRec.hpp"
#include "records/IndexPoint.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

TEST(IndexPoint, CopiesLocationAndStartsUnmarked) {
  const RoadEventPoint p{-1.5, 10.0, 1234, 7.5, PointType::CORNERING};
  const IndexPoint ip(p, 5);
  EXPECT_EQ(ip.index, 5u);
  EXPECT_EQ(static_cast<int64_t>(ip.index), 5);
  EXPECT_FALSE(ip.kept);
  EXPECT_EQ(ip.priority, 0);
  EXPECT_EQ(ip.latLng.lat, -1.5);
  EXPECT_EQ(ip.latLng.lng, 10.0);
  EXPECT_EQ(ip.latLng.speed, 7.5);
  EXPECT_EQ(ip.point->time, 1234);
  EXPECT_EQ(ip.point->mtype, PointType::CORNERING);
}

TEST(IndexPoint, LargeIndexWidensToPositiveValue) {
  const IndexPoint ip(RoadEventPoint{}, 0x80000000u);
  // 0x80000000 is 2^31, so widening must give +2147483648, not a negative 32-bit value.
  EXPECT_EQ(static_cast<int64_t>(ip.index), 2147483648LL);
}

TEST(IndexPoint, CopiesSharePointThatOutlivesTheOriginal) {
  auto original =
      std::make_unique<IndexPoint>(RoadEventPoint{1.0, 2.0, 3, 4.0, PointType::GPS_FIX}, 9);
  const IndexPoint copy = *original;
  EXPECT_EQ(copy.point.get(), original->point.get());
  original.reset();
  EXPECT_EQ(copy.point->lat, 1.0);
  // After the original is destroyed the copy is the only owner, so the point is still there with
  // one reference.
  EXPECT_EQ(copy.point.use_count(), 1);
}

TEST(Records, DefaultToZeroAndKeepFieldOrder) {
  const razazozovu::ScoreRec zero{};
  EXPECT_EQ(zero.totalScore, 0);
  EXPECT_EQ(zero.startTime, 0);
  const razazozovu::ScoreRec rec{1, 2, 3, 4, 5, 6.0, 7.0, 8, 9, 10.0, 11.0};
  EXPECT_EQ(rec.accelScore, 1);
  EXPECT_EQ(rec.confirmTripEndedTimestamp, 5);
  EXPECT_EQ(rec.endLongit, 7.0);
  EXPECT_EQ(rec.startTime, 9);
  EXPECT_EQ(rec.startLongit, 11.0);
  // A point without a usable location is still a plain value.
  const RoadEventPoint unusable{0.0, -1.0, 0, 0.0, PointType::GPS_FIX};
  EXPECT_EQ(unusable.lng, -1.0);
}

}  // namespace

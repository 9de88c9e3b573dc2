/*
 * Tests that LabelPlacer, built on one picture box, puts a text label beside each round mark
 * without covering the marks or other labels. Each test first registers every mark with
 * addObstacle and then calls place with the mark's centre, radius, text and a size of 12. The
 * returned PlacedLabel carries the label's box and an away flag. When no free spot exists, place
 * must still return a box of positive width inside the picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabelPlacer.hpp"

namespace {

using trippost::Box;
using trippost::boxAround;
using trippost::LabelPlacer;
using trippost::PlacedLabel;

// Every placed label must lie inside this box; the mark at 392,8 is only 8 units from two of its
// edges.
const Box kPicture{0.0, 0.0, 400.0, 300.0};

// With a 6-unit mark at x=100, the label's left edge must fall between 106, the mark's edge, and
// 112, and its box must span y=100, so the label sits level with the mark and close to it.
TEST(LabelPlacerTest, FreeMarkGetsItsLabelRightBesideIt) {
  LabelPlacer placer(kPicture);
  placer.addObstacle(boxAround(100.0, 100.0, 6.0));
  const PlacedLabel label = placer.place(100.0, 100.0, 6.0, "591", 12.0);
  EXPECT_FALSE(label.away);
  EXPECT_GT(label.box.left, 106.0);
  EXPECT_LT(label.box.left, 112.0);
  EXPECT_LT(label.box.top, 100.0);
  EXPECT_GT(label.box.bottom, 100.0);
}

TEST(LabelPlacerTest, LabelsOfCoincidingAndNearbyMarksNeitherOverlapNorCoverMarks) {
  LabelPlacer placer(kPicture);
  // Two marks share the centre 100,100 with radii 16 and 11; both labels for that centre give
  // radius 16, so they must clear the larger mark.
  const std::vector<Box> marks{boxAround(100.0, 100.0, 16.0), boxAround(100.0, 100.0, 11.0),
                               boxAround(130.0, 100.0, 5.0), boxAround(100.0, 125.0, 7.0),
                               boxAround(392.0, 8.0, 5.0)};  // in the picture's corner
  for (const Box& mark : marks) placer.addObstacle(mark);
  struct Label {
    double x, y, radius;
    std::string text;
  };
  // "start" and "end" share one mark, so the second label must also avoid the first.
  const std::vector<Label> labels{{100.0, 100.0, 16.0, "591"}, {100.0, 100.0, 16.0, "592"},
                                  {130.0, 100.0, 5.0, "105"},  {100.0, 125.0, 7.0, "start"},
                                  {100.0, 125.0, 7.0, "end"},  {392.0, 8.0, 5.0, "1687"}};
  std::vector<Box> placed;
  for (const Label& l : labels)
    placed.push_back(placer.place(l.x, l.y, l.radius, l.text, 12.0).box);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(kPicture.contains(placed[i])) << labels[i].text;
    for (const Box& mark : marks) EXPECT_EQ(placed[i].overlapArea(mark), 0.0) << labels[i].text;
    // Only j < i is checked, so each pair of labels is compared once.
    for (size_t j = 0; j < i; ++j) {
      EXPECT_EQ(placed[i].overlapArea(placed[j]), 0.0) << labels[i].text << " " << labels[j].text;
    }
  }
}

TEST(LabelPlacerTest, CrowdedMarkStillGetsALabelInThePicture) {
  LabelPlacer placer(kPicture);
  // One obstacle covering the whole picture leaves no free spot, so only containment and positive
  // width are required here, not freedom from overlap.
  placer.addObstacle(kPicture);  // nowhere is free
  const PlacedLabel label = placer.place(200.0, 150.0, 5.0, "35", 12.0);
  EXPECT_TRUE(kPicture.contains(label.box));
  EXPECT_GT(label.box.right, label.box.left);
}

}  // namespace

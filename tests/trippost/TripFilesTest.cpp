/*
 * Tests the trip and event file formats. readTrip, parseTripCsv and parseTripGpx turn CSV or GPX
 * text into RoadEventPoint lists, and tripToCsv and tripToGpx write them back. parseIsoTime and
 * formatIsoTime convert between ISO 8601 text and milliseconds since the epoch, and parseEventsCsv
 * and eventsToCsv do the same for score events. Several tests write a trip and read it back, then
 * compare with expectSamePoints, so each writer must keep every field exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "EventsFile.hpp"
#include "InputError.hpp"
#include "TripReader.hpp"
#include "TripWriter.hpp"
#include "sim/Scenario.hpp"

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using trippost::readTrip;

// Fixture paths are built by appending a file name to this directory.
const std::string kFixtures = TRIPPOST_FIXTURES;

// Doubles are compared with EXPECT_EQ, which means exact equality, so a written and re-read
// coordinate or speed must match to the last bit. The ASSERT on size ends only this helper; the
// calling test goes on.
void expectSamePoints(const std::vector<RoadEventPoint>& actual,
                      const std::vector<RoadEventPoint>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].lat, expected[i].lat) << "point " << i;
    EXPECT_EQ(actual[i].lng, expected[i].lng) << "point " << i;
    EXPECT_EQ(actual[i].time, expected[i].time) << "point " << i;
    EXPECT_EQ(actual[i].speed, expected[i].speed) << "point " << i;
    EXPECT_EQ(actual[i].mtype, expected[i].mtype) << "point " << i;
  }
}

// The fixture gives point types both by name and by numeric code, and its blank lines must yield
// no points, leaving exactly these four.
TEST(TripReaderTest, CsvTypesByNameOrCodeAndBlankLinesSkipped) {
  expectSamePoints(readTrip(kFixtures + "/good.csv"),
                   {{39.75, -104.98, 1718000000000, 0.0, PointType::GPS_FIX},
                    {39.7501, -104.9801, 1718000001000, 3.5, PointType::CORNERING},
                    {39.7502, -104.9802, 1718000001500, 4.25, PointType::EVENT},
                    {39.7503, -104.9803, 1718000002000, 5.0, PointType::GPS_FIX}});
}

TEST(TripReaderTest, GpxTimesTypesAndSpeedsGivenOrDerived) {
  const std::vector<RoadEventPoint> points = readTrip(kFixtures + "/good.gpx");
  ASSERT_EQ(points.size(), 3u);
  // 2024-06-10T06:13:20Z; the second point's +02:00 is the same day at 06:13:30.5 UTC.
  EXPECT_EQ(points[0].time, 1718000000000);
  // The second point is 10.5 s after the first, so its time is 1718000000000 + 10500.
  EXPECT_EQ(points[1].time, 1718000010500);
  EXPECT_EQ(points[2].time, 1718000021000);
  EXPECT_EQ(points[0].mtype, PointType::GPS_FIX);  // no <type>
  EXPECT_EQ(points[1].mtype, PointType::CORNERING);
  EXPECT_EQ(points[2].mtype, PointType::EVENT);
  // No speed in the file: 0.001 degree of latitude (111.19 m) in 10.5 s; the
  // first point takes the second's.
  EXPECT_NEAR(points[1].speed, 111.19 / 10.5, 0.01);
  EXPECT_EQ(points[0].speed, points[1].speed);
  // A speed given in the file is used as it stands rather than derived.
  EXPECT_EQ(points[2].speed, 9.75);  // from the extension
}

// The same 7.25 must be read from three places: the trip-namespaced extension, a bare extension
// element, and a speed element placed directly in the point.
TEST(TripReaderTest, GpxSpeedFromTheOwnNamespaceTheOldBareElementOrAPointLevelOne) {
  const std::string head =
      "<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:trip=\"https://razazozovu.com/xmlschemas/trip/1\"><trk><trkseg>"
      "<trkpt lat=\"40\" lon=\"-100\"><time>2024-06-10T06:13:20Z</time>";
  const std::string tail = "</trkpt></trkseg></trk></gpx>";
  const std::vector<std::string> speeds{
      "<extensions><trip:speed>7.25</trip:speed></extensions>",  // written now
      "<extensions><speed>7.25</speed></extensions>",            // written before
      "<speed>7.25</speed>",                                     // GPX 1.0 style
  };
  for (const std::string& speed : speeds) {
    const std::vector<RoadEventPoint> points =
        trippost::parseTripGpx(head + speed + tail, "trip.gpx");
    ASSERT_EQ(points.size(), 1u) << speed;
    EXPECT_EQ(points[0].speed, 7.25) << speed;
  }
}

TEST(TripWriterTest, GpxSpeedInTheOwnNamespaceAndCoordinatesAsPlainDecimals) {
  // Near the equator and the prime meridian the shortest form would be "1e-05".
  const std::vector<RoadEventPoint> points{
      {0.00001, -2.5e-7, 1718000000000, 3.5, PointType::GPS_FIX},
      {-0.0001, 0.000123, 1718000001000, 4.0, PointType::CORNERING}};
  const std::string gpx = trippost::tripToGpx(points);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(gpx.c_str()));
  const pugi::xml_node root = document.child("gpx");
  EXPECT_STREQ(root.attribute("xmlns:trip").value(), trippost::kTripGpxNamespace);
  const pugi::xml_node first = root.child("trk").child("trkseg").child("trkpt");
  // Plain decimals are required: 1e-05 is written as 0.00001 and -2.5e-7 as -0.00000025.
  EXPECT_STREQ(first.attribute("lat").value(), "0.00001");
  EXPECT_STREQ(first.attribute("lon").value(), "-0.00000025");
  // The written speed uses the trip: prefix, and reading the document back must give the same
  // points.
  EXPECT_STREQ(first.child("extensions").child("trip:speed").child_value(), "3.5");
  expectSamePoints(trippost::parseTripGpx(gpx, "trip.gpx"), points);
}

// A simulated trip is written and read back in both formats, and every field of every point must
// survive unchanged.
TEST(TripWriterTest, SimulatedTripReadsBackExactlyFromCsvAndGpx) {
  const sim::Scenario scenario = sim::makeScenario({7, 2.0, 1});
  const std::vector<RoadEventPoint>& points = scenario.drive.points;
  expectSamePoints(trippost::parseTripCsv(trippost::tripToCsv(points), "trip.csv"), points);
  expectSamePoints(trippost::parseTripGpx(trippost::tripToGpx(points), "trip.gpx"), points);
}

TEST(IsoTimeTest, ReadsUtcOffsetsAndFractionsAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool valid;
    int64_t milliseconds;
  };
  // Valid forms cover the epoch, fractions of a second, a -05:00 offset (01:13:20 local plus 5
  // hours is 06:13:20 UTC), a time with no zone read as UTC, a time before 1970 giving -1000, and
  // a leap day. A space in place of T, month 13, a dot with no digits, and an offset without a
  // colon are refused.
  const std::vector<Case> cases{
      {"1970-01-01T00:00:00Z", true, 0},
      {"2024-06-10T06:13:20Z", true, 1718000000000},
      {"2024-06-10T06:13:20.25Z", true, 1718000000250},
      {"2024-06-10T01:13:20-05:00", true, 1718000000000},
      {"2024-06-10T06:13:20", true, 1718000000000},  // no zone: UTC
      {"1969-12-31T23:59:59Z", true, -1000},
      {"2024-02-29T00:00:00Z", true, 1709164800000},
      {"2024-06-10 06:13:20Z", false, 0},
      {"2024-13-10T06:13:20Z", false, 0},
      {"2024-06-10T06:13:20.Z", false, 0},
      {"2024-06-10T06:13:20+0200", false, 0},
      {"yesterday", false, 0},
  };
  for (const Case& c : cases) {
    int64_t ms = 0;
    EXPECT_EQ(trippost::parseIsoTime(c.text, ms), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(ms, c.milliseconds) << c.text;
    }
  }
  // Formatting and then parsing must return the same milliseconds, including for a negative time
  // and for times with milliseconds.
  for (int64_t ms : {int64_t{0}, int64_t{-1000}, int64_t{1718000000250}, int64_t{951782400999}}) {
    int64_t back = 0;
    ASSERT_TRUE(trippost::parseIsoTime(trippost::formatIsoTime(ms), back))
        << trippost::formatIsoTime(ms);
    EXPECT_EQ(back, ms);
  }
}

TEST(IsoTimeTest, RefusesSignsAndBlanksInsideItsFields) {
  // Each field is exactly its digits: a sign or a blank in one is no time.
  for (const char* text : {
           "2024-06-10T08:13:30.250+02:+0",
           "2024-06-10T08:13:30+02:-0",
           "2024-06-10T08:13:30+ 2:00",
           "2024-06-10T-1:13:20Z",
           "2024-06-10T 6:13:20Z",
           "2024-06-10T06:+3:20Z",
           "2024-06-10T06:13:-0Z",
           "2024--6-10T06:13:20Z",
           "+024-06-10T06:13:20Z",
           "-999-06-10T06:13:20Z",
       }) {
    int64_t ms = 0;
    // Each text must be refused; its out-parameter is not checked.
    EXPECT_FALSE(trippost::parseIsoTime(text, ms)) << text;
  }
}

TEST(EventsFileTest, HeaderIsOptionalAndEventsReadBack) {
  // No header is given, so the data starts on the first line; the blank line is skipped, the
  // blanks around 7 are trimmed and 1e-1 is read as 0.1.
  const std::vector<trippost::ScoreEvent> events =
      trippost::parseEventsCsv("1000,2,0.5\n\n2000, 7 ,1e-1\n", "events.csv");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].time, 2000);
  EXPECT_EQ(events[1].kind, 7);
  EXPECT_EQ(events[1].magnitude, 0.1);
  // Writing and re-reading the events must keep their kinds and magnitudes.
  const std::vector<trippost::ScoreEvent> back =
      trippost::parseEventsCsv(trippost::eventsToCsv(events), "events.csv");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].magnitude, 0.5);
  EXPECT_EQ(back[1].kind, 7);
}

}  // namespace

// A recorded drive through `trippost plan`: whole, and cut to its first
// fixes, every important point is in a request and the track's last point is
// in the last one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TextFile.hpp"
#include "TripReader.hpp"
#include "TripWriter.hpp"
#include "Trippost.hpp"
#include "razazozovu/RoadEventPoint.hpp"
#include "support/SettingsGuard.hpp"
#include "support/TempDirectory.hpp"

namespace {

using nlohmann::json;
using razazozovu::RoadEventPoint;

// Ten minutes of driving, 629 points of which 25 are cornering points: the
// cornering layer alone used to take 50 of them, 73 important points in all.
const std::string kTrack = std::string(TRIPPOST_FIXTURES) + "/recorded_drive.gpx";

class RecordedTrack : public SettingsTest {
 protected:
  // trippost plan on the first count points of the track, as a CSV file.
  json planOfFirst(const std::vector<RoadEventPoint>& track, size_t count) const {
    const std::string file = dir_.file("first-" + std::to_string(count) + ".csv");
    trippost::writeTextFileAtomically(file, trippost::tripToCsv(std::vector<RoadEventPoint>(
                                                track.begin(), track.begin() + count)));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(trippost::runTrippost({"plan", file}, out, err), 0) << err.str();
    return json::parse(out.str());
  }

  TempDirectory dir_{"trippost-track"};
};

TEST_F(RecordedTrack, PlanCarriesEveryImportantPointToTheTracksEnd) {
  const std::vector<RoadEventPoint> track = trippost::readTrip(kTrack);
  ASSERT_EQ(track.size(), 629u);
  // 66 fixes used to keep all 66 points, the last two in no request.
  for (size_t count : {size_t{66}, track.size()}) {
    SCOPED_TRACE(std::to_string(count) + " points");
    const json plan = planOfFirst(track, count);
    const json& important = plan["importantPoints"];
    ASSERT_FALSE(important.empty());
    EXPECT_LE(important.size(), 64u);
    EXPECT_EQ(plan["legs"].get<size_t>(), important.size() - 1);

    std::vector<json> carried;
    for (const json& request : plan["requests"]) {
      for (size_t k = carried.empty() ? 0 : 1; k < request.size(); ++k)
        carried.push_back(request[k]);
    }
    ASSERT_EQ(carried.size(), important.size());
    for (size_t k = 0; k < carried.size(); ++k) {
      EXPECT_EQ(carried[k]["lat"], important[k]["lat"]) << k;
      EXPECT_EQ(carried[k]["lng"], important[k]["lng"]) << k;
    }
    EXPECT_EQ(carried.back()["lat"].get<double>(), track[count - 1].lat);
    EXPECT_EQ(carried.back()["lng"].get<double>(), track[count - 1].lng);
  }
}

}  // namespace

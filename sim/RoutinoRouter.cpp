/*
 * Wraps libroutino. The constructor loads the process-wide profiles once, then a database. route
 * snaps both ends to waypoints, asks for the quickest route with every point listed, and converts
 * that list into a RouterLeg. Routino's objects are held by unique_ptrs whose deleters release
 * them. Any failure answers a default RouterLeg, with routed false.
 */
#include "RoutinoRouter.hpp"

#include <routino.h>

#include <cstdlib>
#include <stdexcept>

#include "razazozovu/DistanceEarth.hpp"

namespace sim {

namespace {

constexpr const char* kRoutinoData = "/usr/share/routino";
constexpr const char* kProfile = "motorcar";
constexpr double kDegreesPerRadian = 57.29577951308232;

// Routino's profiles and translations are process-wide: parsed once.
void loadProfilesOnce() {
  // The static is initialised only once, so a failure is remembered, and every later router throws
  // without retrying.
  static const bool loaded = [] {
    const std::string dir = kRoutinoData;
    return Routino_ParseXMLProfiles((dir + "/profiles.xml").c_str()) == 0 &&
           Routino_ParseXMLTranslations((dir + "/translations.xml").c_str()) == 0;
  }();
  if (!loaded) {
    throw std::runtime_error(std::string("cannot load Routino's profiles and translations from ") +
                             kRoutinoData);
  }
}

struct WaypointDeleter {
  void operator()(Routino_Waypoint* waypoint) const { std::free(waypoint); }
};
using Waypoint = std::unique_ptr<Routino_Waypoint, WaypointDeleter>;

struct OutputDeleter {
  void operator()(Routino_Output* output) const { Routino_DeleteRoute(output); }
};
using Output = std::unique_ptr<Routino_Output, OutputDeleter>;

bool describesTurn(int pointType) {
  // Point types from ROUTINO_POINT_CHANGE up mark the junctions the description names; the
  // waypoints themselves are left out.
  return pointType >= ROUTINO_POINT_CHANGE && pointType != ROUTINO_POINT_WAYPOINT;
}

// The leg from Routino's list of every route point (ROUTINO_ROUTE_LIST_HTML_ALL:
// position in radians and the turn at each junction it describes).
RouterLeg legFromOutput(const Routino_Output* first) {
  RouterLeg leg;
  leg.routed = true;
  for (const Routino_Output* point = first; point != nullptr; point = point->next) {
    // Routino gives radians; multiplying by 180/π gives degrees.
    const GeoPosition at{point->lat * kDegreesPerRadian, point->lon * kDegreesPerRadian};
    if (leg.path.empty()) {
      leg.along.push_back(0.0);
    } else {
      const GeoPosition& last = leg.path.back();
      leg.along.push_back(leg.along.back() + distanceEarth(last.lat, last.lng, at.lat, at.lng));
    }
    // The index is taken before the point is pushed, so it names this point.
    if (describesTurn(point->type))
      leg.turns.push_back({leg.path.size(), static_cast<double>(point->turn)});
    leg.path.push_back(at);
  }
  return leg;
}

}  // namespace

// Kept out of the header, so routino.h is needed only here.
struct RoutinoRouter::Handles {
  Routino_Database* database = nullptr;
  Routino_Profile* profile = nullptr;
  Routino_Translation* translation = nullptr;
};

RoutinoRouter::RoutinoRouter(const std::string& directory, const std::string& prefix)
    : handles_(std::make_unique<Handles>()) {
  loadProfilesOnce();
  const std::string what = "Routino database " + directory + "/" + prefix + "-*.mem";
  handles_->database = Routino_LoadDatabase(directory.c_str(), prefix.c_str());
  if (handles_->database == nullptr) {
    throw std::runtime_error("cannot load the " + what + " (scripts/fetch-city.sh builds it)");
  }
  handles_->profile = Routino_GetProfile(kProfile);
  handles_->translation = Routino_GetTranslation("en");
  if (handles_->profile == nullptr || handles_->translation == nullptr ||
      Routino_ValidateProfile(handles_->database, handles_->profile) != 0) {
    // Released here because a constructor that throws never reaches the destructor.
    Routino_UnloadDatabase(handles_->database);
    throw std::runtime_error("the " + what + " does not work with the motorcar profile");
  }
}

RoutinoRouter::~RoutinoRouter() { Routino_UnloadDatabase(handles_->database); }

RouterLeg RoutinoRouter::route(GeoPosition from, GeoPosition to) {
  // The profile is shared by every database of the process: validated
  // against this one before each use.
  if (Routino_ValidateProfile(handles_->database, handles_->profile) != 0) return {};
  Waypoint start(Routino_FindWaypoint(handles_->database, handles_->profile, from.lat, from.lng));
  Waypoint end(Routino_FindWaypoint(handles_->database, handles_->profile, to.lat, to.lng));
  // A point with no road near it gives no waypoint; the unique_ptrs still free whichever waypoint
  // was found.
  if (!start || !end) return {};
  Routino_Waypoint* waypoints[2] = {start.get(), end.get()};
  const Output output(Routino_CalculateRoute(
      handles_->database, handles_->profile, handles_->translation, waypoints, 2,
      ROUTINO_ROUTE_QUICKEST | ROUTINO_ROUTE_LIST_HTML_ALL, nullptr));
  if (!output) return {};
  return legFromOutput(output.get());
}

}  // namespace sim

#include "important_points/TripCleaner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "razazozovu/TripDirectionSettings.hpp"

using razazozovu::PointType;
using razazozovu::RoadEventPoint;
using razazozovu::TripDirectionSettings;

namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegree = 6371000.0 * kPi / 180.0;

bool isUsableFix(const RoadEventPoint& p) {
  return p.mtype == PointType::GPS_FIX && std::isfinite(p.lat) && std::isfinite(p.lng) &&
         p.lat != 0.0 && p.lat != -1.0 && p.lng != 0.0 && p.lng != -1.0 &&
         std::fabs(p.lat) <= 90.0 && std::fabs(p.lng) <= 180.0;
}

bool isKnownSpeed(double speed) { return std::isfinite(speed) && speed >= 0.0; }

double elapsedSeconds(const RoadEventPoint& a, const RoadEventPoint& b) {
  // Exact for every time below 2^53 ms; no overflow for any.
  return (static_cast<double>(b.time) - static_cast<double>(a.time)) / 1000.0;
}

// Adds the reported distance over the pair of consecutive fixes (a, b) to
// total; false when it is unknown.
bool addReportedDistance(const RoadEventPoint& a, const RoadEventPoint& b, double& total) {
  const double seconds = elapsedSeconds(a, b);
  if (!(seconds >= 0.0)) return false;
  const bool knownA = isKnownSpeed(a.speed);
  const bool knownB = isKnownSpeed(b.speed);
  if (!knownA && !knownB) return false;
  const double speed = knownA && knownB ? (a.speed + b.speed) / 2.0 : knownA ? a.speed : b.speed;
  total += speed * seconds;
  return std::isfinite(total);
}

// Metres east and north of an origin.
struct Offset {
  double east;
  double north;
};

double length(Offset v) { return std::sqrt(v.east * v.east + v.north * v.north); }

double distance(Offset a, Offset b) { return length({b.east - a.east, b.north - a.north}); }

// Metres per degree of longitude at a latitude. The cosine is worked out
// again only when the latitude has moved by more than LATITUDE_STEP since,
// which changes the scale by under 0.02 % at 45 degrees.
class EastScale {
 public:
  double at(double lat) {
    if (!(std::fabs(lat - scaleLat) <= LATITUDE_STEP)) {
      scaleLat = lat;
      metresPerDegree = kMetresPerDegree * std::cos(lat * kPi / 180.0);
    }
    return metresPerDegree;
  }

 private:
  static constexpr double LATITUDE_STEP = 0.01;
  double scaleLat = std::numeric_limits<double>::quiet_NaN();
  double metresPerDegree = 0.0;
};

// The plane tangent to the Earth at one fix.
class LocalPlane {
 public:
  LocalPlane(const RoadEventPoint& origin, EastScale& scale)
      : lat(origin.lat), lng(origin.lng), eastMetresPerDegree(scale.at(origin.lat)) {}

  Offset at(const RoadEventPoint& p) const {
    double east = p.lng - lng;
    if (east > 180.0) {
      east -= 360.0;
    } else if (east < -180.0) {
      east += 360.0;
    }
    return {east * eastMetresPerDegree, (p.lat - lat) * kMetresPerDegree};
  }

 private:
  double lat;
  double lng;
  double eastMetresPerDegree;
};

// One forward pass over a trip's usable fixes (see TripCleaner.hpp).
class CleaningPass {
 public:
  CleaningPass(const std::vector<RoadEventPoint>& points, const TripCleaner::Parameters& chosen,
               std::vector<size_t>& result)
      : trip(points),
        parameters(chosen),
        dropped(result),
        maxRunFixes(std::clamp(chosen.burstMaxFixes, 0, TripCleaner::MAX_BURST_FIXES)),
        minStopFixes(static_cast<size_t>(std::max(chosen.stopMinFixes, 1))),
        firstFix(nextFix(0, true)),
        lastFix(previousFix(trip.size())),
        anchor(firstFix) {
    if (parameters.bursts) run.reserve(static_cast<size_t>(maxRunFixes));
  }

  void clean() {
    if (firstFix == kNone || firstFix == lastFix) return;
    size_t fix = firstFix;
    while (fix != kNone) {
      const size_t next = nextFix(fix);
      if (fix != firstFix && next != kNone) {
        const LocalPlane plane(trip[anchor], eastScale);
        if (parameters.speeds && isSpike(plane, fix, next)) {
          dropped.push_back(fix);
          fix = next;
          continue;
        }
        const size_t resume = parameters.bursts ? dropBurst(plane, fix, next) : kNone;
        if (resume != kNone) {
          fix = resume;
          continue;
        }
      }
      const size_t stopEnd = parameters.stopDrift ? cleanStopAt(fix) : kNone;
      if (stopEnd != kNone) {
        fix = nextFix(stopEnd);
        continue;
      }
      anchor = fix;
      fix = next;
    }
  }

 private:
  // A fix of the run the burst test is trying.
  struct RunFix {
    size_t position;
    Offset at;
    double reported;  // reported distance from the anchor
  };

  // The first usable fix at or after from (after it unless inclusive).
  size_t nextFix(size_t from, bool inclusive = false) const {
    for (size_t k = inclusive ? from : from + 1; k < trip.size(); ++k) {
      if (isUsableFix(trip[k])) return k;
    }
    return kNone;
  }

  // The last usable fix before position end.
  size_t previousFix(size_t end) const {
    for (size_t k = end; k > 0; --k) {
      if (isUsableFix(trip[k - 1])) return k - 1;
    }
    return kNone;
  }

  bool agree(double metres, double reported) const {
    return std::fabs(metres - reported) <=
           parameters.agreementMetres + parameters.agreementFraction * reported;
  }

  bool isSpike(const LocalPlane& plane, size_t fix, size_t next) const {
    const RoadEventPoint& a = trip[anchor];
    const RoadEventPoint& f = trip[fix];
    const RoadEventPoint& n = trip[next];
    const double secondsIn = elapsedSeconds(a, f);
    const double secondsOut = elapsedSeconds(f, n);
    if (!(secondsIn > 0.0 && secondsOut > 0.0)) return false;
    const Offset atFix = plane.at(f);
    const Offset atNext = plane.at(n);
    const double scaledSpeed = parameters.speedFactor * (isKnownSpeed(f.speed) ? f.speed : 0.0);
    const auto tooFast = [&](double speed) {
      return speed > scaledSpeed && speed > parameters.speedMinSpeed;
    };
    if (!tooFast(length(atFix) / secondsIn) || !tooFast(distance(atFix, atNext) / secondsOut)) {
      return false;
    }
    double reported = 0.0;
    return addReportedDistance(a, f, reported) && addReportedDistance(f, n, reported) &&
           agree(length(atNext), reported);
  }

  // Tries the runs from fix (next is the fix after it); drops the first that
  // is a burst and returns the fix after it, or returns kNone.
  size_t dropBurst(const LocalPlane& plane, size_t fix, size_t next) {
    run.clear();
    double reported = 0.0;
    size_t previous = anchor;
    size_t member = fix;
    size_t after = next;
    for (int32_t k = 1; k <= maxRunFixes; ++k) {
      if (!addReportedDistance(trip[previous], trip[member], reported)) return kNone;
      run.push_back({member, plane.at(trip[member]), reported});
      double reportedToAfter = reported;
      if (!addReportedDistance(trip[member], trip[after], reportedToAfter)) return kNone;
      const Offset atAfter = plane.at(trip[after]);
      if (agree(length(atAfter), reportedToAfter)) {
        const size_t near = firstFixInPlace(atAfter, reportedToAfter);
        if (near == 0) return kNone;
        if (near == run.size() && jumpsBack(atAfter, reportedToAfter)) {
          for (const RunFix& r : run) dropped.push_back(r.position);
          return after;
        }
      }
      if (after == lastFix) return kNone;
      previous = member;
      member = after;
      after = nextFix(after);
    }
    return kNone;
  }

  // The first fix of the run within burstOffsetMetres of its place between
  // the anchor and the fix at atAfter, or run.size() when none is.
  size_t firstFixInPlace(Offset atAfter, double reportedToAfter) const {
    for (size_t j = 0; j < run.size(); ++j) {
      const double fraction = reportedToAfter > 0.0 ? run[j].reported / reportedToAfter : 0.0;
      const Offset place{atAfter.east * fraction, atAfter.north * fraction};
      if (!(distance(run[j].at, place) > parameters.burstOffsetMetres)) return j;
    }
    return run.size();
  }

  // Whether the run begins and ends with a jump: its first fix does not
  // agree with the anchor, nor its last with the fix after it.
  bool jumpsBack(Offset atAfter, double reportedToAfter) const {
    const RunFix& first = run.front();
    const RunFix& last = run.back();
    return !agree(length(first.at), first.reported) &&
           !agree(distance(last.at, atAfter), reportedToAfter - last.reported);
  }

  bool isSlow(size_t fix) const {
    const double speed = trip[fix].speed;
    return isKnownSpeed(speed) && speed < parameters.stopMaxSpeed;
  }

  // When a stop begins at the kept fix start, cleans it and returns its last
  // fix; otherwise returns kNone.
  size_t cleanStopAt(size_t start) {
    if (start < noStopBefore || !isSlow(start)) return kNone;
    size_t end = start;
    size_t count = 1;
    for (size_t k = nextFix(start); k != kNone && isSlow(k); k = nextFix(k)) {
      end = k;
      ++count;
    }
    if (count < minStopFixes) {
      // The fixes up to end begin no stop either: each slow run is read once.
      noStopBefore = end + 1;
      return kNone;
    }
    dropDrift(start, end);
    return end;
  }

  // Drops the fixes of the stop from start to end lying farther than
  // stopRadiusMetres from start, unless start would be left alone.
  void dropDrift(size_t start, size_t end) {
    const LocalPlane plane(trip[start], eastScale);
    const size_t droppedBefore = dropped.size();
    size_t lastKept = start;
    for (size_t k = nextFix(start); k != kNone && k <= end; k = nextFix(k)) {
      if (k != lastFix && length(plane.at(trip[k])) > parameters.stopRadiusMetres) {
        dropped.push_back(k);
      } else {
        lastKept = k;
      }
    }
    if (lastKept == start) {
      dropped.resize(droppedBefore);
      lastKept = end;
    }
    anchor = lastKept;
  }

  const std::vector<RoadEventPoint>& trip;
  const TripCleaner::Parameters& parameters;
  std::vector<size_t>& dropped;
  const int32_t maxRunFixes;
  const size_t minStopFixes;
  const size_t firstFix;
  const size_t lastFix;
  size_t anchor;
  size_t noStopBefore = 0;
  std::vector<RunFix> run;
  EastScale eastScale;
};

}  // namespace

TripCleaner::Parameters TripCleaner::Parameters::fromSettings() {
  Parameters parameters;
  parameters.bursts = TripDirectionSettings::isBurstCleaning();
  parameters.speeds = TripDirectionSettings::isSpeedCleaning();
  parameters.stopDrift = TripDirectionSettings::isStopDriftCleaning();
  parameters.burstMaxFixes = TripDirectionSettings::getBurstMaxFixes();
  parameters.burstOffsetMetres = TripDirectionSettings::getBurstOffsetMetres();
  parameters.agreementMetres = TripDirectionSettings::getNeighbourAgreementMetres();
  parameters.agreementFraction = TripDirectionSettings::getNeighbourAgreementFraction();
  parameters.speedFactor = TripDirectionSettings::getSpeedCleaningFactor();
  parameters.speedMinSpeed = TripDirectionSettings::getSpeedCleaningMinSpeed();
  parameters.stopMaxSpeed = TripDirectionSettings::getStopDriftMaxSpeed();
  parameters.stopMinFixes = TripDirectionSettings::getStopDriftMinFixes();
  parameters.stopRadiusMetres = TripDirectionSettings::getStopDriftRadius();
  return parameters;
}

std::vector<size_t> TripCleaner::findDropped(const std::vector<RoadEventPoint>& trip) const {
  std::vector<size_t> dropped;
  if (!parameters.bursts && !parameters.speeds && !parameters.stopDrift) return dropped;
  CleaningPass(trip, parameters, dropped).clean();
  return dropped;
}

DroppedFixes TripCleaner::clean(std::vector<RoadEventPoint>& trip) const {
  const std::vector<size_t> dropped = findDropped(trip);
  if (dropped.empty()) return {};
  return DroppedFixes::takeOut(trip, dropped);
}

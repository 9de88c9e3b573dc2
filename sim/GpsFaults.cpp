/*
 * Copies a clean drive's points, replaces chosen GPS fixes with positions offset from the car's
 * true position, and records each fault's point indices as ground truth. Fixes inside tunnels
 * start out taken, and each displaced fix becomes taken, so every fault after the first uses only
 * free fixes and faults never share a point. addFaults makes the faults in a fixed order (cold
 * start, drift, barriers, bursts, spikes), then calls finish. finish drops tunnel points, adds the
 * lag after each tunnel, renumbers every fault's indices to the kept points and builds the sorted
 * glitch list.
 */
#include "GpsFaults.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "SimRandom.hpp"
#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

using razazozovu::PointType;

constexpr double kTwoPi = 6.283185307179586;

Vec2 randomDirection(SimRandom& random) {
  const double angle = random.uniform(0.0, kTwoPi);
  return {std::cos(angle), std::sin(angle)};
}

// Puts faults into a copy of a clean drive, keeping their ground truth.
class FaultMaker {
 public:
  FaultMaker(const RoadDrive& clean, RoadCity& city, uint64_t seed)
      : clean_(clean),
        city_(city),
        network_(city.network()),
        random_(seed ^ 0xFA17ULL),
        points_(clean.drive.points),
        taken_(points_.size(), false) {
    // Indices of the GPS fixes among all points; the fault methods pick positions in this list,
    // not point indices.
    for (size_t i = 0; i < points_.size(); ++i) {
      if (points_[i].mtype == PointType::GPS_FIX) fixes_.push_back(i);
    }
    for (size_t i = 0; i < points_.size(); ++i) taken_[i] = inTunnel(i);
  }

  void coldStart() {
    Fault fault{FaultKind::COLDSTART, {}};
    const Vec2 direction = randomDirection(random_);
    double magnitude = random_.uniform(200.0, 600.0);
    const double decay = random_.uniform(0.65, 0.8);
    // The offset shrinks geometrically until it falls below 15 m; a 400 m start with decay 0.7
    // gives 400, 280, 196, … 16.1 m over 10 fixes, then 11.3 m ends the loop.
    for (size_t k = 0; k < fixes_.size() && magnitude >= 15.0; ++k, magnitude *= decay) {
      // Stops at the first taken fix, so a trip that starts in a tunnel gets a shorter cold start,
      // or none at all.
      if (taken_[fixes_[k]]) break;
      displace(fixes_[k], direction * magnitude, fault);
    }
    keep(std::move(fault));
  }

  void drift() {
    // Scans for runs of consecutive free fixes whose true speed is exactly zero; only runs of at
    // least 15 fixes drift. Advancing by at least one ensures progress when the run at k is empty.
    for (size_t k = 0; k < fixes_.size();) {
      size_t end = k;
      while (end < fixes_.size() && clean_.trueSpeeds[fixes_[end]] == 0.0 && !taken_[fixes_[end]])
        ++end;
      if (end - k >= 15) driftStop(k, end);
      k = std::max(end, k + 1);
    }
  }

  void spike() {
    const size_t i = freeMovingFix(3.0);
    if (i == NONE) return;
    const Vec2 at = clean_.drive.truePositions[i];
    const Vec2 target = at + randomDirection(random_) * random_.uniform(100.0, 400.0);
    // Snaps the false position to a road within 60 m of the target when there is one; otherwise
    // the spike stays at the raw target.
    const RoadPosition road = network_.nearest(target, 60.0);
    Fault fault{FaultKind::SPIKE, {}};
    displace(i, (road.road >= 0 ? road.position : target) - at, fault);
    keep(std::move(fault));
  }

  void burst() {
    const int length = random_.uniformInt(3, 10);
    const size_t start = freeRun(static_cast<size_t>(length), 3.0);
    if (start == NONE) return;
    Fault fault{FaultKind::BURST, {}};
    double angle = random_.uniform(0.0, kTwoPi);
    const double base = random_.uniform(30.0, 150.0);
    for (int k = 0; k < length; ++k) {
      // The heading takes a small random walk and the magnitude varies about a shared base, so the
      // burst's errors stay correlated from fix to fix.
      angle += random_.normal(0.0, 0.1);
      const double magnitude = std::clamp(base * (1.0 + random_.normal(0.0, 0.1)), 30.0, 150.0);
      displace(fixes_[start + static_cast<size_t>(k)],
               Vec2{std::cos(angle), std::sin(angle)} * magnitude, fault);
    }
    keep(std::move(fault));
  }

  void barrier() {
    // Up to 40 random runs are tried, because a run may have no suitable road nearby; the loop
    // ends after the first barrier it keeps.
    for (int attempt = 0; attempt < 40; ++attempt) {
      const size_t start = freeRun(3, 4.0);
      if (start == NONE) return;
      const int road = farRoad(fixes_[start]);
      if (road < 0) continue;
      Fault fault{FaultKind::BARRIER, {}};
      const int count = random_.uniformInt(1, 3);
      for (int k = 0; k < count; ++k) {
        const size_t i = fixes_[start + static_cast<size_t>(k)];
        const Vec2 at = clean_.drive.truePositions[i];
        const Vec2 shown = network_.placeOnRoad(road, at).position;
        // The first fix is always moved onto the far road; each later fix is moved only while that
        // road is still far by road from its own position.
        if (k > 0 && !farByRoad(at, shown)) break;
        displace(i, shown - at + Vec2{random_.normal(0.0, 2.0), random_.normal(0.0, 2.0)}, fault);
      }
      keep(std::move(fault));
      return;
    }
  }

  // Drops every point inside a tunnel; the first fixes after one lag behind.
  // Call last: it renumbers the points.
  FaultyDrive finish(bool tunnels) {
    FaultyDrive result;
    std::vector<size_t> newIndex(points_.size(), NONE);
    Drive kept = clean_.drive;
    kept.points.clear();
    kept.truePositions.clear();
    Fault jump{FaultKind::TUNNEL, {}};
    double lag = 0.0;
    Vec2 behind;
    for (size_t i = 0; i < points_.size(); ++i) {
      if (tunnels && inTunnel(i)) {
        // Entering a tunnel sets the lag and remembers the last true position before it. A tunnel
        // at the very first point gets no lag, and a tunnel entered while a lag is still running
        // keeps the earlier lag and position.
        if (lag == 0.0 && i > 0) {
          lag = random_.uniform(40.0, 150.0);
          behind = clean_.drive.truePositions[i - 1];
        }
        continue;
      }
      newIndex[i] = kept.points.size();
      kept.points.push_back(points_[i]);
      kept.truePositions.push_back(clean_.drive.truePositions[i]);
      // Each free fix after the tunnel is shown lag metres back toward the position before the
      // tunnel, and the lag shrinks to 0.4 of itself each time. A 100 m lag moves three fixes
      // (100, 40, 16 m), and the next point, at 6.4 m, resets the lag to 0. Points that are not
      // fixes, or are taken, leave the lag unchanged.
      if (lag >= 15.0 && points_[i].mtype == PointType::GPS_FIX && !taken_[i]) {
        const Vec2 at = clean_.drive.truePositions[i];
        const Vec2 back = behind - at;
        const double d = length(back);
        setPosition(kept.points.back(), at + (d > 0.0 ? back * (lag / d) : Vec2{}));
        jump.indices.push_back(kept.points.size() - 1);
        lag *= 0.4;
      } else if (lag < 15.0) {
        lag = 0.0;
      }
    }
    // Renumbering must happen before the tunnel fault is added, because that fault's indices
    // already count only the kept points.
    for (Fault& fault : faults_) {
      for (size_t& index : fault.indices) index = newIndex[index];
    }
    if (tunnels && !jump.indices.empty()) faults_.push_back(jump);
    // The fix count is recounted because tunnel points may have been dropped.
    kept.gpsFixCount = static_cast<int32_t>(
        std::count_if(kept.points.begin(), kept.points.end(),
                      [](const auto& p) { return p.mtype == PointType::GPS_FIX; }));
    kept.glitches.clear();
    for (const Fault& fault : faults_)
      kept.glitches.insert(kept.glitches.end(), fault.indices.begin(), fault.indices.end());
    std::sort(kept.glitches.begin(), kept.glitches.end());
    result.drive = std::move(kept);
    result.faults = std::move(faults_);
    return result;
  }

 private:
  static constexpr size_t NONE = static_cast<size_t>(-1);

  bool inTunnel(size_t i) const {
    // Road index per point; a negative value means the point is on no road.
    const int road = clean_.roads[i];
    return road >= 0 && network_.roads()[static_cast<size_t>(road)].tunnel;
  }

  void setPosition(razazozovu::RoadEventPoint& point, Vec2 local) const {
    const GeoPosition geo = network_.frame().toGeo(local);
    point.lat = geo.lat;
    point.lng = geo.lng;
  }

  void displace(size_t i, Vec2 offset, Fault& fault) {
    // The offset is applied to the true position, not to the point's current, noisy position.
    setPosition(points_[i], clean_.drive.truePositions[i] + offset);
    taken_[i] = true;
    fault.indices.push_back(i);
  }

  void keep(Fault fault) {
    // Empty faults are discarded, for example a drift whose walk never reached 5 m.
    if (!fault.indices.empty()) faults_.push_back(std::move(fault));
  }

  void driftStop(size_t first, size_t end) {
    Fault fault{FaultKind::DRIFT, {}};
    const double radius = random_.uniform(5.0, 40.0);
    Vec2 offset;
    for (size_t k = first; k < end; ++k) {
      // Random walk with steps of a third of the radius, pulled back onto the radius when it goes
      // beyond it; offsets under 5 m leave the fix as it is and free.
      offset = offset + Vec2{random_.normal(0.0, radius / 3.0), random_.normal(0.0, radius / 3.0)};
      const double d = length(offset);
      if (d > radius) offset = offset * (radius / d);
      if (d >= 5.0) displace(fixes_[k], offset, fault);
    }
    keep(std::move(fault));
  }

  // A random fix where the car moves faster than minSpeed, not yet taken.
  size_t freeMovingFix(double minSpeed) {
    const size_t k = freeRun(1, minSpeed);
    return k == NONE ? NONE : fixes_[k];
  }

  // The position in fixes_ of a random run of `count` free fixes, all moving.
  size_t freeRun(size_t count, double minSpeed) {
    // Returns a position in fixes_ after at most 500 random tries; it needs every fix in the run
    // to be free and faster than minSpeed.
    if (fixes_.size() < count) return NONE;
    for (int attempt = 0; attempt < 500; ++attempt) {
      const size_t k =
          static_cast<size_t>(random_.uniformInt(0, static_cast<int>(fixes_.size() - count)));
      bool free = true;
      for (size_t j = k; j < k + count && free; ++j) {
        free = !taken_[fixes_[j]] && clean_.trueSpeeds[fixes_[j]] > minSpeed;
      }
      if (free) return k;
    }
    return NONE;
  }

  bool farByRoad(Vec2 from, Vec2 to) {
    const LocalFrame& frame = network_.frame();
    const RouterLeg leg = city_.router().route(frame.toGeo(from), frame.toGeo(to));
    // A destination that cannot be routed counts as far. Otherwise, for a 100 m straight-line gap,
    // the route must be at least 600 m.
    return !leg.routed || leg.metres() >= 3.0 * distance(from, to) + 300.0;
  }

  // A public road 25 to 150 m from the car's position at point i, not the
  // car's, that is far from it by road; -1 when there is none.
  int farRoad(size_t i) {
    const Vec2 at = clean_.drive.truePositions[i];
    int tried = 0;
    for (const RoadPosition& near : network_.nearbyRoads(at, 150.0)) {
      const Road& road = network_.roads()[static_cast<size_t>(near.road)];
      // Skips the car's own road, roads nearer than 25 m, roads without public access, and
      // tunnels.
      if (near.road == clean_.roads[i] || near.distance < 25.0 || !road.publicAccess || road.tunnel)
        continue;
      if (farByRoad(at, near.position)) return near.road;
      // Routing is tried for at most four candidate roads at each position.
      if (++tried >= 4) break;
    }
    return -1;
  }

  const RoadDrive& clean_;
  RoadCity& city_;
  const RoadNetwork& network_;
  SimRandom random_;
  std::vector<razazozovu::RoadEventPoint> points_;
  std::vector<bool> taken_;
  std::vector<size_t> fixes_;
  std::vector<Fault> faults_;
};

}  // namespace

const char* faultName(FaultKind kind) {
  switch (kind) {
    case FaultKind::SPIKE:
      return "spike";
    case FaultKind::BURST:
      return "burst";
    case FaultKind::BARRIER:
      return "barrier";
    case FaultKind::TUNNEL:
      return "tunnel";
    case FaultKind::DRIFT:
      return "drift";
    default:
      // Every kind not listed, that is COLDSTART, falls through to the default.
      return "coldstart";
  }
}

FaultPlan realisticFaults(double minutes) {
  FaultPlan plan;
  // One burst and one barrier per ten minutes, rounded and at least one: a 25 minute trip gets 3
  // of each, and a 4 minute trip gets 1.
  const int perTenMinutes = std::max(1, numeric::truncateToInt32(std::round(minutes / 10.0)));
  plan.bursts = perTenMinutes;
  plan.barriers = perTenMinutes;
  plan.tunnels = true;
  plan.drift = true;
  plan.coldStartChance = 0.3;
  return plan;
}

FaultPlan parseFaultPlan(const std::string& text, double minutes) {
  // "mix" and "none" count only as the whole text, never as list items.
  if (text == "mix") return realisticFaults(minutes);
  FaultPlan plan;
  if (text == "none") return plan;
  std::istringstream items(text);
  std::string item;
  // Empty text gives no items and so an empty plan. An empty item, as in "spike,,burst", throws as
  // an unknown name. A later item with the same name replaces an earlier one.
  while (std::getline(items, item, ',')) {
    const size_t equals = item.find('=');
    const std::string name = item.substr(0, equals);
    int count = 1;
    if (equals != std::string::npos) {
      const std::string digits = item.substr(equals + 1);
      char* end = nullptr;
      const long value = std::strtol(digits.c_str(), &end, 10);
      const bool counted = name == "spike" || name == "burst" || name == "barrier";
      // A count is accepted only for spike, burst and barrier, only as plain digits, and only from
      // 0 to 1000; "tunnel=1" throws.
      if (!counted || digits.empty() || *end != '\0' || value < 0 || value > 1000) {
        throw std::invalid_argument("bad fault count in '" + item + "'");
      }
      count = static_cast<int>(value);
    }
    if (name == "spike") {
      plan.spikes = count;
    } else if (name == "burst") {
      plan.bursts = count;
    } else if (name == "barrier") {
      plan.barriers = count;
    } else if (name == "tunnel") {
      plan.tunnels = true;
    } else if (name == "drift") {
      plan.drift = true;
    } else if (name == "coldstart") {
      plan.coldStartChance = 1.0;
    } else {
      throw std::invalid_argument("unknown fault '" + name +
                                  "' (spike, burst, barrier, tunnel, drift, coldstart, mix, none)");
    }
  }
  return plan;
}

FaultyDrive addFaults(const RoadDrive& clean, RoadCity& city, const FaultPlan& plan,
                      uint64_t seed) {
  FaultMaker maker(clean, city, seed);
  // The cold-start decision comes from its own random stream.
  SimRandom chance(seed ^ 0xC01DULL);
  // Each later fault can use only fixes still free, so this order decides which kinds get first
  // choice of fixes. The cold start can always claim the trip's first fixes, and drift finds stops
  // before the random placements can break them up.
  if (chance.chance(plan.coldStartChance)) maker.coldStart();
  if (plan.drift) maker.drift();
  for (int k = 0; k < plan.barriers; ++k) maker.barrier();
  for (int k = 0; k < plan.bursts; ++k) maker.burst();
  for (int k = 0; k < plan.spikes; ++k) maker.spike();
  return maker.finish(plan.tunnels);
}

}  // namespace sim

/*
 * Simulates one car trip on a RoadCity. A Planner strings router legs into one vertex list from a
 * random origin, choosing errands, habitual main roads and block rounds until the plan is long
 * enough. simulateRoadDrive then matches each piece of that route to a network road and turns road
 * speeds and bends into speed limits and stops. It hands these to driveAlong for the stepped GPS
 * record. One SimRandom drives every choice in a fixed order, so the same seed and city give the
 * same trip.
 */
#include "RoadDrive.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "Polyline.hpp"
#include "RouteDriving.hpp"
#include "SimRandom.hpp"

namespace sim {

namespace {

constexpr double kPi = 3.141592653589793;
// Speed for a route piece matched to no network road: 50 km/h, about 13.9 m/s.
constexpr double kUnknownRoadSpeed = 50.0 / 3.6;
constexpr double kCornerWindow = 15.0;  // metres of route over which a bend's angle is summed

// The router's speed on a road: its motorcar profile's speed for the class
// (/usr/share/routino/profiles.xml), or the road's maxspeed where lower.
double roadSpeed(const Road& road) {
  // Indexed by RoadClass's numeric value, so the enum's order must follow these eight entries. A
  // maxSpeed of 0 means no usable tag and leaves the class speed; otherwise the lower wins, e.g. a
  // 13.3 m/s class with a 30 km/h tag (8.3 m/s) gives 8.3.
  constexpr double kKilometresPerHour[] = {112.0, 96.0, 96.0, 88.0, 80.0, 64.0, 48.0, 32.0};
  const double speed = kKilometresPerHour[static_cast<size_t>(road.roadClass)] / 3.6;
  return road.maxSpeed > 0.0 ? std::min(speed, road.maxSpeed) : speed;
}

// The route to drive: the router's legs one after the other.
struct Plan {
  // Route vertices in the city's frame; two consecutive legs share their joining vertex once.
  std::vector<Vec2> vertices;
  std::vector<size_t> junctions;  // vertices where the route's description names a junction
  std::vector<std::pair<size_t, double>> errands;  // vertex, seconds stopped there
  // Starts with the origin and gains one entry per completed errand, habitual road or block round,
  // each the routed place actually reached.
  std::vector<Vec2> stops;
  // Sum of the routed legs' lengths, compared with the needed length in plan().
  double metres = 0.0;
};

// Used for the origin and for errand places.
bool isStreet(const Road& road) {
  return road.publicAccess && !road.link && !road.tunnel && !road.bridge &&
         (road.roadClass == RoadClass::TERTIARY || road.roadClass == RoadClass::UNCLASSIFIED ||
          road.roadClass == RoadClass::RESIDENTIAL || road.roadClass == RoadClass::SERVICE);
}

// Used for block-round places: residential or unclassified roads that also pass isStreet.
bool isResidential(const Road& road) {
  return isStreet(road) &&
         (road.roadClass == RoadClass::RESIDENTIAL || road.roadClass == RoadClass::UNCLASSIFIED);
}

// Compares enum values, so it takes every class whose value lies between TRUNK and TERTIARY;
// unlike isStreet it lets bridges through.
bool isMainRoad(const Road& road) {
  return road.publicAccess && !road.link && !road.tunnel && road.roadClass >= RoadClass::TRUNK &&
         road.roadClass <= RoadClass::TERTIARY;
}

// Sum of straight-line distances between consecutive points; 0 for a road with fewer than two
// points.
double roadLength(const Road& road) {
  double total = 0.0;
  for (size_t k = 0; k + 1 < road.points.size(); ++k)
    total += distance(road.points[k], road.points[k + 1]);
  return total;
}

// Chooses the stretches of a drive and routes them.
class Planner {
 public:
  // The inner box trims 15% of the map's size from each side, and near and far scale with the
  // diagonal up to 600 m and 2 km. A 2 km by 1 km map (diagonal 2236 m) gets near 559 m and far
  // 1342 m.
  Planner(RoadCity& city, SimRandom& random)
      : city_(city), network_(city.network()), random_(random) {
    const Vec2 size = network_.high() - network_.low();
    innerLow_ = network_.low() + size * 0.15;
    innerHigh_ = network_.high() - size * 0.15;
    const double diagonal = length(size);
    nearMetres_ = std::min(600.0, 0.25 * diagonal);
    farMetres_ = std::min(2000.0, 0.6 * diagonal);
  }

  // Adds stretches until the routed metres reach neededMetres or 200 attempts pass. Each attempt
  // is an errand with probability 0.5, a habitual road 0.25 or a block round 0.25. A failed
  // stretch adds nothing, so the plan can fall short. plan_ is moved out, so a Planner plans once.
  Plan plan(double neededMetres) {
    for (int attempt = 0; attempt < 200 && plan_.metres < neededMetres; ++attempt) {
      // An origin from which nothing could be routed is given up for another.
      if (plan_.vertices.empty() && !chooseOrigin()) break;
      const double kind = random_.uniform();
      if (kind < 0.5) {
        errand();
      } else if (kind < 0.75) {
        habitualRoad();
      } else {
        blockRound();
      }
    }
    // Fewer than two vertices means no leg was ever routed, even from fresh origins.
    if (plan_.vertices.size() < 2)
      throw std::runtime_error("the city has no route to drive from the origin");
    return std::move(plan_);
  }

 private:
  // Any street place in the inner box, measured from the box's centre with no distance bound.
  // Resets stops to the origin alone; plan() calls it only while the plan has no vertices.
  bool chooseOrigin() {
    const std::optional<Vec2> origin =
        randomPlace(isStreet, innerLow_ + (innerHigh_ - innerLow_) * 0.5, 0.0,
                    std::numeric_limits<double>::infinity());
    if (!origin) return false;
    current_ = *origin;
    plan_.stops = {current_};
    return true;
  }

  // The errand's vertex is the last one of the leg just routed; its 20 to 90 s dwell becomes a
  // stop in speedLimits.
  void errand() {
    const std::optional<Vec2> place = randomPlace(isStreet, current_, nearMetres_, farMetres_);
    if (place && driveTo(*place)) {
      plan_.errands.emplace_back(plan_.vertices.size() - 1, random_.uniform(20.0, 90.0));
      plan_.stops.push_back(current_);
    }
  }

  // Looks, in up to 200 random draws, for a main road at least 250 m long that starts between half
  // the near distance and the far distance from the car, with both ends in the inner box. It then
  // routes to one end and on to the other. A two-way road is driven either way with equal chance.
  // If only the first leg routes, that leg stays in the plan without a stop.
  void habitualRoad() {
    const Road* road = nullptr;
    for (int attempt = 0; attempt < 200 && road == nullptr; ++attempt) {
      const Road& candidate = network_.roads()[static_cast<size_t>(
          random_.uniformInt(0, static_cast<int>(network_.roads().size()) - 1))];
      const double d = distance(candidate.points.front(), current_);
      if (isMainRoad(candidate) && roadLength(candidate) >= 250.0 && d >= nearMetres_ * 0.5 &&
          d <= farMetres_ && inside(candidate.points.front()) && inside(candidate.points.back())) {
        road = &candidate;
      }
    }
    if (road == nullptr) return;
    const bool reversed = !road->oneWay && random_.chance(0.5);
    const Vec2 first = reversed ? road->points.back() : road->points.front();
    const Vec2 last = reversed ? road->points.front() : road->points.back();
    if (driveTo(first) && driveTo(last)) plan_.stops.push_back(current_);
  }

  // Drives to two residential places, each 100 to 300 m from the last, then back to where the
  // round began. Both places are drawn before any routing. A leg that routes stays even when a
  // later one fails.
  void blockRound() {
    const Vec2 start = current_;
    const std::optional<Vec2> p = randomPlace(isResidential, current_, 100.0, 300.0);
    if (!p) return;
    const std::optional<Vec2> q = randomPlace(isResidential, *p, 100.0, 300.0);
    if (q && driveTo(*p) && driveTo(*q) && driveTo(start)) plan_.stops.push_back(current_);
  }

  bool inside(Vec2 p) const {
    return p.x >= innerLow_.x && p.x <= innerHigh_.x && p.y >= innerLow_.y && p.y <= innerHigh_.y;
  }

  // A random place on a road `accept` takes, inside the inner part of the
  // map, between minMetres and maxMetres from `from`.
  template <typename Accept>
  std::optional<Vec2> randomPlace(Accept accept, Vec2 from, double minMetres, double maxMetres) {
    const std::vector<Road>& roads = network_.roads();
    // Each draw takes a random road, a random piece of it and a random point on that piece; a
    // rejected road or an out-of-range point costs one of the 2000 attempts.
    for (int attempt = 0; attempt < 2000; ++attempt) {
      const Road& road =
          roads[static_cast<size_t>(random_.uniformInt(0, static_cast<int>(roads.size()) - 1))];
      if (!accept(road)) continue;
      // uniformInt over 0..size-2 needs every road to have at least two points, which readRoad
      // requires.
      const size_t piece =
          static_cast<size_t>(random_.uniformInt(0, static_cast<int>(road.points.size()) - 2));
      const Vec2 at =
          road.points[piece] + (road.points[piece + 1] - road.points[piece]) * random_.uniform();
      const double d = distance(at, from);
      if (inside(at) && d >= minMetres && d <= maxMetres) return at;
    }
    return std::nullopt;
  }

  // Routes through geographic coordinates and appends the leg in the local frame; a leg that fails
  // or is under 20 m changes nothing. The leg's first point is taken to coincide with the plan's
  // last vertex and is skipped, so path index i lands on vertex offset + i. With 5 vertices and a
  // 6-point leg, the plan grows to 10 vertices and a turn at path index 3 becomes junction 7.
  bool driveTo(Vec2 target) {
    const LocalFrame& frame = network_.frame();
    const RouterLeg leg = city_.router().route(frame.toGeo(current_), frame.toGeo(target));
    if (!leg.routed || leg.metres() < 20.0) return false;
    const size_t offset = plan_.vertices.empty() ? 0 : plan_.vertices.size() - 1;
    for (size_t i = plan_.vertices.empty() ? 0 : 1; i < leg.path.size(); ++i) {
      plan_.vertices.push_back(frame.toLocal(leg.path[i]));
    }
    for (const RouteTurn& turn : leg.turns) plan_.junctions.push_back(offset + turn.pathIndex);
    plan_.metres += leg.metres();
    // The car continues from where the route ended, not from the requested target.
    current_ = plan_.vertices.back();
    return true;
  }

  RoadCity& city_;
  const RoadNetwork& network_;
  SimRandom& random_;
  Plan plan_;
  Vec2 current_;
  Vec2 innerLow_;
  Vec2 innerHigh_;
  double nearMetres_ = 0.0;
  double farMetres_ = 0.0;
};

// The network road under each piece of the route: the nearest road within a
// few metres running the same way (a street crossing a tunnel's line above
// it does not); a piece with none takes its predecessor's.
std::vector<int> roadsOfPieces(const RoadNetwork& network, const std::vector<Vec2>& vertices) {
  std::vector<int> roads;
  for (size_t k = 0; k + 1 < vertices.size(); ++k) {
    const Vec2 direction = vertices[k + 1] - vertices[k];
    int found = -1;
    if (length(direction) > 0.0) {
      for (const RoadPosition& near :
           network.nearbyRoads((vertices[k] + vertices[k + 1]) * 0.5, 4.0)) {
        const Road& road = network.roads()[static_cast<size_t>(near.road)];
        const Vec2 along = road.points[near.piece + 1] - road.points[near.piece];
        // Accepts a road whose piece runs parallel or antiparallel within about 26 degrees (|cos|
        // at least 0.9). nearbyRoads is sorted by distance, so the first match is the nearest.
        if (length(along) > 0.0 &&
            std::abs(dot(along, direction)) >= 0.9 * length(along) * length(direction)) {
          found = near.road;
          break;
        }
      }
    }
    // A zero-length or unmatched piece copies the previous piece's road; only a leading run of
    // pieces can stay -1.
    roads.push_back(found >= 0 || roads.empty() ? found : roads.back());
  }
  return roads;
}

// Drawn once per drive from the seed. deceleration serves every planned slowdown except hard
// braking; acceleration becomes the drive's usual acceleration.
struct Driver {
  double speedFactor;  // share of the road's speed the driver keeps to
  double lateral;      // comfortable lateral acceleration, m/s²
  double acceleration;
  double deceleration;
};

// The bend at each vertex: the heading change summed over kCornerWindow
// metres of route around it, radians.
std::vector<double> bends(const Polyline& line) {
  const std::vector<Vec2>& v = line.vertices();
  // Heading change at each interior vertex in radians; the two end vertices keep 0.
  std::vector<double> turn(v.size(), 0.0);
  for (size_t k = 1; k + 1 < v.size(); ++k)
    turn[k] = turnAngleDegrees(v[k] - v[k - 1], v[k + 1] - v[k]) * kPi / 180.0;
  std::vector<double> summed(v.size(), 0.0);
  size_t low = 0;
  size_t high = 0;
  double window = 0.0;
  // Two-pointer window over distance along the route: vertices within 7.5 m either side of vertex
  // k are summed. Each vertex enters and leaves the window once, so the pass is linear. A negative
  // sum is clamped to 0.
  for (size_t k = 0; k < v.size(); ++k) {
    while (high < v.size() && line.along(high) <= line.along(k) + kCornerWindow / 2.0)
      window += turn[high++];
    while (line.along(low) < line.along(k) - kCornerWindow / 2.0) window -= turn[low++];
    summed[k] = std::max(0.0, window);
  }
  return summed;
}

// Collects, as distances along the line, the slowdowns and stops driveAlong must respect:
// road-speed drops, bend apexes, random hard braking, some junction stops and errand stops, all
// sorted by position. Random draws happen in this loop order, so reordering changes every seeded
// drive.
std::vector<SpeedLimit> speedLimits(const Polyline& line, const Plan& plan,
                                    const std::vector<double>& roadSpeeds, const Driver& driver,
                                    SimRandom& random) {
  std::vector<SpeedLimit> limits;
  const std::vector<Vec2>& v = line.vertices();
  const std::vector<double> bend = bends(line);
  for (size_t k = 1; k + 1 < v.size(); ++k) {
    const double at = line.along(k);
    // roadSpeeds[k] belongs to the piece starting at vertex k; a drop of more than 0.5 m/s adds a
    // limit where the slower piece begins.
    if (roadSpeeds[k] < roadSpeeds[k - 1] - 0.5)
      limits.push_back({at, roadSpeeds[k], driver.deceleration});
    // Only the apex of a summed bend of at least 0.3 rad gets a limit. It must exceed the previous
    // vertex and at least match the next, so a plateau yields one apex.
    const bool sharpest = bend[k] >= 0.3 && bend[k] > bend[k - 1] && bend[k] >= bend[k + 1];
    if (sharpest) {
      SpeedLimit corner{at, 0.0, driver.deceleration};
      // Radius is the window length over the bend, at least 4 m. A bend of pi/2 gives 9.55 m, and
      // at 2 m/s² lateral the corner speed is sqrt(19.1), about 4.4 m/s. Bends of pi/4 or more are
      // corners; one in five takes 3.3 to 4.5 m/s², above kHardCorneringLateral.
      corner.cornerRadius = std::max(kCornerWindow / bend[k], 4.0);
      corner.corner = bend[k] >= kPi / 4.0;
      const double lateral =
          corner.corner && random.chance(0.2) ? random.uniform(3.3, 4.5) : driver.lateral;
      corner.speed = std::sqrt(lateral * corner.cornerRadius);
      // A single-vertex turn of more than 150 degrees is a turn round: the car stops for 2 to 6 s.
      if (turnAngleDegrees(v[k] - v[k - 1], v[k + 1] - v[k]) > 150.0) {  // turning round
        corner.speed = 0.0;
        corner.waitSeconds = random.uniform(2.0, 6.0);
      }
      // A gentle bend is kept only if it is slower than the road; a corner is always kept.
      if (corner.speed < roadSpeeds[k] || corner.corner) limits.push_back(corner);
    }
    const double pieceLength = line.along(k + 1) - at;
    // On average one hard brake per 4000 m of route, so a 200 m piece has a 5% chance. A target
    // under 0.5 m/s becomes a full stop of 1 to 4 s.
    if (random.chance(pieceLength / 4000.0)) {  // something makes the driver brake hard
      SpeedLimit hard{at, random.uniform(0.0, 3.0), random.uniform(4.3, 6.0)};
      if (hard.speed < 0.5) {
        hard.speed = 0.0;
        hard.waitSeconds = random.uniform(1.0, 4.0);
      }
      limits.push_back(hard);
    }
  }
  for (size_t junction : plan.junctions) {
    // The first and last vertex never get a junction stop; 15% of the other junctions stop for 5
    // to 35 s.
    if (junction > 0 && junction + 1 < v.size() && random.chance(0.15)) {
      limits.push_back({line.along(junction), 0.0, driver.deceleration, random.uniform(5.0, 35.0)});
    }
  }
  for (const auto& [vertex, seconds] : plan.errands) {
    // An errand at the final vertex is skipped; rules.standAtEnd already stops the car there.
    if (vertex + 1 < v.size())
      limits.push_back({line.along(vertex), 0.0, driver.deceleration, seconds});
  }
  // Stable, so limits at the same position keep the order they were added in.
  std::stable_sort(limits.begin(), limits.end(),
                   [](const SpeedLimit& a, const SpeedLimit& b) { return a.at < b.at; });
  return limits;
}

// The driver's speed on each piece of the route, and one more for its last vertex.
std::vector<double> pieceSpeeds(const RoadNetwork& network, const std::vector<int>& pieceRoads,
                                const Driver& driver) {
  std::vector<double> speeds;
  speeds.reserve(pieceRoads.size() + 1);
  for (int road : pieceRoads) {
    speeds.push_back(
        driver.speedFactor *
        (road >= 0 ? roadSpeed(network.roads()[static_cast<size_t>(road)]) : kUnknownRoadSpeed));
  }
  // The extra entry repeats the last piece's speed, giving one entry per vertex. pieceRoads is not
  // empty because the plan has at least two vertices.
  speeds.push_back(speeds.back());
  return speeds;
}

}  // namespace

RoadDrive simulateRoadDrive(RoadCity& city, const RoadDriveParams& params) {
  const int64_t steps = stepCount(params.minutes);
  SimRandom random(params.seed);
  const double seconds = static_cast<double>(steps) * kStepSeconds;
  // Draw order fixes the trip: the driver, then the planner, then the speed limits, then
  // driveAlong all share one SimRandom. A draw added anywhere changes every later choice for the
  // same seed.
  const Driver driver{random.uniform(0.8, 0.95), random.uniform(1.8, 2.4), random.uniform(1.3, 2.0),
                      random.uniform(1.6, 2.4)};

  const RoadNetwork& network = city.network();
  // Aims for 20 m per second of drive plus 500 m, e.g. 12,500 m for a 600 s drive; the plan can
  // still come out shorter.
  const Plan plan = Planner(city, random).plan(20.0 * seconds + 500.0);
  const Polyline line(plan.vertices);
  const std::vector<int> pieceRoads = roadsOfPieces(network, plan.vertices);
  const std::vector<double> roadSpeeds = pieceSpeeds(network, pieceRoads, driver);

  DrivingRules rules;
  rules.limits = speedLimits(line, plan, roadSpeeds, driver, random);
  // Captures roadSpeeds and line by reference, so rules is valid only within this call.
  rules.roadSpeed = [&](double s) { return roadSpeeds[line.pieceAt(s)]; };
  rules.usualAcceleration = driver.acceleration;
  rules.hardCornering = kHardCorneringLateral;
  rules.standAtEnd = true;
  const SteppedDrive stepped =
      driveAlong(line, network.frame(), rules, {steps, params.startTime, params.gpsNoise}, random);

  RoadDrive result;
  result.drive = recordedDrive(stepped, line);
  for (const TimedPoint& t : stepped.points) {
    // Each point's road is that of the piece under its distance along the line, t.at.
    result.roads.push_back(pieceRoads[line.pieceAt(t.at)]);
    result.trueSpeeds.push_back(t.trueSpeed);
  }
  result.stops = plan.stops;
  // The final stop is the recorded route's last point, appended after the planned stops.
  result.stops.push_back(result.drive.route.back());
  return result;
}

}  // namespace sim

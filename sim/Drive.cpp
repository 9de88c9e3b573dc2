/*
 * Simulates one trip. simulateDrive draws the driver's habits, plans a chain of shortest routes
 * long enough for the trip, turns it into a polyline and places speed limits at corners, junctions
 * and random hard-brake spots. It then drives along the line with driveAlong, records the result
 * and displaces a few recorded points. A single SimRandom runs through every step in this order,
 * so changing the number or order of draws changes all later output for the same seed.
 */
#include "Drive.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "Polyline.hpp"
#include "RouteDriving.hpp"
#include "SimRandom.hpp"

namespace sim {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The driver's habits, drawn for each trip.
struct Habits {
  double cruiseBase;  // m/s, the speed kept between corners, give or take 1.2
  double cruisePhase;
  double usualAcceleration;    // m/s²
  double comfortDeceleration;  // m/s²
};

// Random destinations joined by shortest roads (road lengths perturbed per
// trip so that routes vary), never turning back where the car came from.
std::vector<int> planRoute(const City& city, double neededMetres, SimRandom& random) {
  const RoadGraph& roads = city.roads;
  const std::vector<Vec2>& nodes = roads.nodes();
  Vec2 low = nodes.front();
  Vec2 high = nodes.front();
  for (const Vec2& n : nodes) {
    low = {std::min(low.x, n.x), std::min(low.y, n.y)};
    high = {std::max(high.x, n.x), std::max(high.y, n.y)};
  }
  const Vec2 size = high - low;
  const auto isInner = [&](Vec2 p) {
    return p.x > low.x + 0.25 * size.x && p.x < high.x - 0.25 * size.x &&
           p.y > low.y + 0.25 * size.y && p.y < high.y - 0.25 * size.y;
  };
  const int nodeCount = static_cast<int>(nodes.size());
  int current = random.uniformInt(0, nodeCount - 1);
  // The start is redrawn up to 1000 times until it lies in the middle half of the node box on both
  // axes. If no draw succeeds, the last one is kept.
  for (int attempt = 0; attempt < 1000 && !isInner(nodes[current]); ++attempt) {
    current = random.uniformInt(0, nodeCount - 1);
  }

  std::vector<double> weights(roads.segments().size());
  // Each trip stretches segment lengths by up to 35%, so the shortest path between the same two
  // nodes varies from trip to trip.
  for (size_t i = 0; i < weights.size(); ++i)
    weights[i] = roads.segments()[i].length * random.uniform(1.0, 1.35);

  std::vector<int> route{current};
  double planned = 0.0;
  int arrivedBy = -1;
  for (int attempt = 0; attempt < 10000 && planned < neededMetres; ++attempt) {
    const int destination = random.uniformInt(0, nodeCount - 1);
    const double crow = distance(nodes[current], nodes[destination]);
    // Only destinations 500 to 1600 m away in a straight line are accepted. planned adds straight
    // node-to-node distances, so planning stops after the first path that passes neededMetres, or
    // after 10000 draws with whatever was planned by then.
    if (crow < 500.0 || crow > 1600.0) continue;
    const std::vector<int> path = roads.nodePath(current, destination, weights, arrivedBy);
    if (path.size() < 2) continue;
    for (size_t i = 1; i < path.size(); ++i) {
      planned += distance(nodes[path[i - 1]], nodes[path[i]]);
      route.push_back(path[i]);
    }
    // The segment from the second-last node into the new current node becomes arrivedBy for the
    // next nodePath call.
    const int previous = path[path.size() - 2];
    current = path.back();
    for (int segment : roads.segmentsAt(current)) {
      if (roads.otherEnd(segment, current) == previous) arrivedBy = segment;
    }
  }
  return route;
}

std::vector<SpeedLimit> speedLimits(const City& city, const std::vector<int>& route,
                                    const Polyline& line, double comfortDeceleration,
                                    SimRandom& random) {
  std::vector<SpeedLimit> limits;
  const std::vector<Vec2>& v = line.vertices();
  for (size_t k = 1; k + 1 < v.size(); ++k) {
    const double angle = turnAngleDegrees(v[k] - v[k - 1], v[k + 1] - v[k]);
    SpeedLimit limit;
    limit.at = line.along(k);
    limit.speed = std::numeric_limits<double>::infinity();
    limit.deceleration = comfortDeceleration;
    // Turns of 60 degrees or more are corners taken at 4.5 to 7 m/s. Turns of 30 to 60 degrees get
    // 7.5 to 10 m/s. Gentler bends have no limit unless a light stops the car.
    if (angle >= 60.0) {
      limit.speed = random.uniform(4.5, 7.0);
      limit.corner = true;
      limit.cornerRadius = random.uniform(9.0, 16.0);
    } else if (angle >= 30.0) {
      limit.speed = random.uniform(7.5, 10.0);
    }
    // The chance is drawn only at nodes with three or more roads, so the number of draws depends
    // on the map. A light replaces any corner speed with a full stop of 5 to 35 s.
    if (city.roads.segmentsAt(route[k]).size() >= 3 && random.chance(0.12)) {
      limit.speed = 0.0;
      limit.waitSeconds = random.uniform(5.0, 35.0);
    }
    if (limit.speed < std::numeric_limits<double>::infinity()) limits.push_back(limit);

    // Now and then something makes the driver brake hard in mid-block.
    const double pieceLength = line.along(k + 1) - line.along(k);
    // Only pieces longer than 60 m can hold a hard brake, placed 30% to 70% of the way along. A
    // target under 0.5 m/s becomes a full stop of 1 to 4 s.
    if (pieceLength > 60.0 && random.chance(0.035)) {
      SpeedLimit hard;
      hard.at = line.along(k) + pieceLength * random.uniform(0.3, 0.7);
      hard.speed = random.uniform(0.0, 3.0);
      hard.deceleration = random.uniform(4.3, 6.0);
      if (hard.speed < 0.5) {
        hard.speed = 0.0;
        hard.waitSeconds = random.uniform(1.0, 4.0);
      }
      limits.push_back(hard);
    }
  }
  std::stable_sort(limits.begin(), limits.end(),
                   [](const SpeedLimit& a, const SpeedLimit& b) { return a.at < b.at; });
  return limits;
}

// A fix displaced onto a parallel street 100 to 400 m to the side, or, where
// there is none, onto any other road at that distance.
Vec2 displacedPosition(const RoadGraph& roads, Vec2 at, Vec2 heading, SimRandom& random) {
  std::vector<Vec2> parallel;
  std::vector<Vec2> other;
  for (int segment = 0; segment < static_cast<int>(roads.segments().size()); ++segment) {
    const RoadSegment& s = roads.segments()[segment];
    if (s.length <= 0.0) continue;
    const RoadPlace place = roads.placeOnSegment(segment, at);
    const Vec2 offset = place.position - at;
    const double d = length(offset);
    if (d < 100.0 || d > 400.0) continue;
    const Vec2 direction = (roads.nodes()[s.to] - roads.nodes()[s.from]) * (1.0 / s.length);
    // An absolute cosine above 0.9 means the segment runs within about 26 degrees of the heading.
    // The offset counts as sideways when its absolute cosine with the heading is under 0.5, which
    // is more than 60 degrees off.
    const bool sameHeading = std::abs(dot(direction, heading)) > 0.9;
    const bool sideways = std::abs(dot(offset * (1.0 / d), heading)) < 0.5;
    (sameHeading && sideways ? parallel : other).push_back(place.position);
  }
  std::vector<Vec2>& pool = parallel.empty() ? other : parallel;
  // With no road 100 to 400 m away, the point moves perpendicular to the heading by a random 100
  // to 400 times the heading's length.
  if (pool.empty()) return at + Vec2{heading.y, -heading.x} * random.uniform(100.0, 400.0);
  // Prefer the nearest such street on either side.
  std::sort(pool.begin(), pool.end(),
            [&](Vec2 a, Vec2 b) { return distance(a, at) < distance(b, at); });
  const double nearest = distance(pool.front(), at);
  // Every candidate within 120 m of the nearest is equally likely: with the nearest street at 150
  // m, any candidate up to 270 m may be picked.
  std::vector<Vec2> near;
  for (const Vec2& p : pool) {
    if (distance(p, at) < nearest + 120.0) near.push_back(p);
  }
  return near[static_cast<size_t>(random.uniformInt(0, static_cast<int>(near.size()) - 1))];
}

Polyline routeLine(const City& city, const std::vector<int>& nodeRoute) {
  std::vector<Vec2> vertices;
  vertices.reserve(nodeRoute.size());
  for (int node : nodeRoute) vertices.push_back(city.roads.nodes()[node]);
  if (vertices.size() < 2)
    throw std::invalid_argument("the city has no route long enough to drive");
  return Polyline(std::move(vertices));
}

// Fixes away from the trip's first and last 20 s, in random order.
std::vector<size_t> glitchCandidates(const SteppedDrive& stepped, int64_t steps,
                                     SimRandom& random) {
  const std::vector<TimedPoint>& timed = stepped.points;
  std::vector<size_t> candidates;
  for (size_t i = 0; i < timed.size(); ++i) {
    if (timed[i].order == 0 && timed[i].step >= 200 && timed[i].step <= steps - 200)
      candidates.push_back(i);
  }
  for (size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1],
              candidates[static_cast<size_t>(random.uniformInt(0, static_cast<int>(i) - 1))]);
  }
  return candidates;
}

// Glitches: fixes shown on a neighbouring street, at least 30 s apart.
void addGlitches(Drive& drive, const SteppedDrive& stepped, const Polyline& line, const City& city,
                 const DriveParams& params, int64_t steps, SimRandom& random) {
  const std::vector<TimedPoint>& timed = stepped.points;
  for (size_t candidate : glitchCandidates(stepped, steps, random)) {
    if (static_cast<int>(drive.glitches.size()) >= params.glitches) break;
    // A candidate within 300 steps of an accepted glitch is skipped, so earlier candidates in the
    // shuffled order take precedence.
    const bool crowded = std::any_of(drive.glitches.begin(), drive.glitches.end(), [&](size_t g) {
      return std::abs(timed[g].step - timed[candidate].step) < 300;
    });
    if (crowded) continue;
    const double at = stepped.positions[static_cast<size_t>(timed[candidate].step)];
    const Vec2 shown =
        displacedPosition(city.roads, line.positionAt(at), line.directionAt(at), random) +
        Vec2{random.normal(0.0, params.gpsNoise), random.normal(0.0, params.gpsNoise)};
    const GeoPosition geo = city.frame.toGeo(shown);
    // Only latitude and longitude are replaced; the point keeps its other fields, and
    // truePositions still holds the on-road position.
    drive.points[candidate].lat = geo.lat;
    drive.points[candidate].lng = geo.lng;
    drive.glitches.push_back(candidate);
  }
  // Candidates arrive in shuffled order, so this sort is what makes the positions ascending.
  std::sort(drive.glitches.begin(), drive.glitches.end());
}

}  // namespace

Drive simulateDrive(const City& city, const DriveParams& params) {
  const int64_t steps = stepCount(params.minutes);
  if (params.glitches < 0) throw std::invalid_argument("glitch count must not be negative");
  if (city.roads.segments().empty()) throw std::invalid_argument("the city has no roads");

  SimRandom random(params.seed);
  const double seconds = static_cast<double>(steps) * kStepSeconds;
  const Habits habits{random.uniform(11.0, 13.5), random.uniform(0.0, kTwoPi),
                      random.uniform(1.3, 2.0), random.uniform(1.6, 2.4)};
  const std::vector<int> nodeRoute =
      planRoute(city, (habits.cruiseBase + 2.0) * seconds + 300.0, random);
  const Polyline line = routeLine(city, nodeRoute);

  DrivingRules rules;
  rules.limits = speedLimits(city, nodeRoute, line, habits.comfortDeceleration, random);
  rules.roadSpeed = [&habits](double s) {
    return habits.cruiseBase + 1.2 * std::sin(kTwoPi * s / 900.0 + habits.cruisePhase);
  };
  rules.usualAcceleration = habits.usualAcceleration;
  const SteppedDrive stepped =
      driveAlong(line, city.frame, rules, {steps, params.startTime, params.gpsNoise}, random);

  Drive drive = recordedDrive(stepped, line);
  addGlitches(drive, stepped, line, city, params, steps, random);
  return drive;
}

}  // namespace sim

#include "Drive.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "GpsNoise.hpp"
#include "Polyline.hpp"
#include "SimRandom.hpp"
#include "SpeedChanges.hpp"
#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr double kStepSeconds = 0.1;
constexpr int kStepsPerFix = 10;
constexpr int64_t kMillisecondsPerStep = 100;
constexpr double kGravity = 9.81;
constexpr double kTwoPi = 6.283185307179586;

// A place along the route where the car must be at or below a speed.
struct SpeedLimit {
  double at = 0.0;            // metres along the route
  double speed = 0.0;         // m/s; 0 stops the car
  double deceleration = 0.0;  // m/s² the driver brakes with to meet it
  double waitSeconds = 0.0;   // standing time when the car stops
  bool corner = false;        // a turn of 60 degrees or more
  double cornerRadius = 0.0;  // metres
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
  for (int attempt = 0; attempt < 1000 && !isInner(nodes[current]); ++attempt) {
    current = random.uniformInt(0, nodeCount - 1);
  }

  std::vector<double> weights(roads.segments().size());
  for (size_t i = 0; i < weights.size(); ++i)
    weights[i] = roads.segments()[i].length * random.uniform(1.0, 1.35);

  std::vector<int> route{current};
  double planned = 0.0;
  int arrivedBy = -1;
  for (int attempt = 0; attempt < 10000 && planned < neededMetres; ++attempt) {
    const int destination = random.uniformInt(0, nodeCount - 1);
    const double crow = distance(nodes[current], nodes[destination]);
    if (crow < 500.0 || crow > 1600.0) continue;
    const std::vector<int> path = roads.nodePath(current, destination, weights, arrivedBy);
    if (path.size() < 2) continue;
    for (size_t i = 1; i < path.size(); ++i) {
      planned += distance(nodes[path[i - 1]], nodes[path[i]]);
      route.push_back(path[i]);
    }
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
    if (angle >= 60.0) {
      limit.speed = random.uniform(4.5, 7.0);
      limit.corner = true;
      limit.cornerRadius = random.uniform(9.0, 16.0);
    } else if (angle >= 30.0) {
      limit.speed = random.uniform(7.5, 10.0);
    }
    if (city.roads.segmentsAt(route[k]).size() >= 3 && random.chance(0.12)) {
      limit.speed = 0.0;
      limit.waitSeconds = random.uniform(5.0, 35.0);
    }
    if (limit.speed < std::numeric_limits<double>::infinity()) limits.push_back(limit);

    // Now and then something makes the driver brake hard in mid-block.
    const double pieceLength = line.along(k + 1) - line.along(k);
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

struct TimedPoint {
  int64_t step;
  int order;  // fixes before events of the same step
  RoadEventPoint point;
  Vec2 truePosition;
};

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
    const bool sameHeading = std::abs(dot(direction, heading)) > 0.9;
    const bool sideways = std::abs(dot(offset * (1.0 / d), heading)) < 0.5;
    (sameHeading && sideways ? parallel : other).push_back(place.position);
  }
  std::vector<Vec2>& pool = parallel.empty() ? other : parallel;
  if (pool.empty()) return at + Vec2{heading.y, -heading.x} * random.uniform(100.0, 400.0);
  // Prefer the nearest such street on either side.
  std::sort(pool.begin(), pool.end(),
            [&](Vec2 a, Vec2 b) { return distance(a, at) < distance(b, at); });
  const double nearest = distance(pool.front(), at);
  std::vector<Vec2> near;
  for (const Vec2& p : pool) {
    if (distance(p, at) < nearest + 120.0) near.push_back(p);
  }
  return near[static_cast<size_t>(random.uniformInt(0, static_cast<int>(near.size()) - 1))];
}

}  // namespace

Drive simulateDrive(const City& city, const DriveParams& params) {
  if (!(params.minutes > 0.0 && params.minutes <= 1440.0)) {
    throw std::invalid_argument("trip length must be more than 0 and at most 1440 minutes");
  }
  if (params.glitches < 0) throw std::invalid_argument("glitch count must not be negative");
  if (city.roads.segments().empty()) throw std::invalid_argument("the city has no roads");

  SimRandom random(params.seed);
  const int64_t totalSteps =
      std::max<int64_t>(numeric::truncateToInt64(params.minutes * 600.0), kStepsPerFix);
  const double seconds = static_cast<double>(totalSteps) * kStepSeconds;

  const double cruiseBase = random.uniform(11.0, 13.5);
  const double cruisePhase = random.uniform(0.0, kTwoPi);
  const double usualAcceleration = random.uniform(1.3, 2.0);
  const double comfortDeceleration = random.uniform(1.6, 2.4);

  const std::vector<int> nodeRoute = planRoute(city, (cruiseBase + 2.0) * seconds + 300.0, random);
  std::vector<Vec2> vertices;
  for (int node : nodeRoute) vertices.push_back(city.roads.nodes()[node]);
  if (vertices.size() < 2)
    throw std::invalid_argument("the city has no route long enough to drive");
  const Polyline line(vertices);
  const std::vector<SpeedLimit> limits =
      speedLimits(city, nodeRoute, line, comfortDeceleration, random);

  GpsNoise noise(params.gpsNoise, random);
  std::vector<TimedPoint> timed;
  // The true state and the GPS error at every step.
  std::vector<double> speeds;
  std::vector<double> positions;
  std::vector<Vec2> errors;
  std::vector<DrivingEvent> events;
  const auto sample = [&](int64_t step, int order, double at, double speed, PointType type) {
    const Vec2 onRoad = line.positionAt(at);
    const GeoPosition geo = city.frame.toGeo(onRoad + errors[static_cast<size_t>(step)]);
    const double measuredSpeed = std::max(0.0, speed + random.normal(0.0, 0.25));
    timed.push_back(
        {step, order,
         RoadEventPoint{geo.lat, geo.lng, params.startTime + step * kMillisecondsPerStep,
                        measuredSpeed, type},
         onRoad});
  };

  double s = 0.0;
  double v = 0.0;
  double waitLeft = 0.0;
  double acceleration = usualAcceleration;
  size_t next = 0;
  for (int64_t step = 0; step <= totalSteps; ++step) {
    if (step > 0) noise.step();
    errors.push_back(noise.error());
    if (step > 0) {
      if (waitLeft > 0.0) {
        v = 0.0;
        waitLeft -= kStepSeconds;
        if (waitLeft <= 0.0) ++next;
      } else {
        if (v < 1.0)
          acceleration = random.chance(0.1) ? random.uniform(4.0, 4.8) : usualAcceleration;
        if (v > 10.0) acceleration = usualAcceleration;
        double allowed = cruiseBase + 1.2 * std::sin(kTwoPi * s / 900.0 + cruisePhase);
        for (size_t j = next; j < limits.size() && limits[j].at - s < 300.0; ++j) {
          const double ahead = std::max(0.0, limits[j].at - s);
          allowed = std::min(allowed, std::sqrt(limits[j].speed * limits[j].speed +
                                                2.0 * limits[j].deceleration * ahead));
        }
        v = v < allowed ? std::min(allowed, v + acceleration * kStepSeconds) : allowed;
        s = std::min(s + v * kStepSeconds, line.length());
        while (next < limits.size() && s >= limits[next].at) {
          const SpeedLimit& limit = limits[next];
          if (limit.corner) {
            sample(step, 1, s, v, PointType::CORNERING);
            events.push_back({params.startTime + step * kMillisecondsPerStep,
                              DrivingEventKind::CORNERING, v * v / limit.cornerRadius});
          }
          if (limit.speed == 0.0) {
            s = limit.at;
            v = 0.0;
            waitLeft = limit.waitSeconds;
            break;
          }
          ++next;
        }
      }
    }
    speeds.push_back(v);
    positions.push_back(s);
    if (step % kStepsPerFix == 0) sample(step, 0, s, v, PointType::GPS_FIX);
  }

  for (const SpeedChange& change : speedChanges(speeds, params.startTime)) {
    events.push_back(change.event);
    if (change.hardBrake) {
      sample(change.step, 1, positions[static_cast<size_t>(change.step)],
             speeds[static_cast<size_t>(change.step)], PointType::EVENT);
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const DrivingEvent& a, const DrivingEvent& b) { return a.time < b.time; });
  std::stable_sort(timed.begin(), timed.end(), [](const TimedPoint& a, const TimedPoint& b) {
    return a.step != b.step ? a.step < b.step : a.order < b.order;
  });

  Drive drive;
  for (const TimedPoint& t : timed) {
    drive.points.push_back(t.point);
    drive.truePositions.push_back(t.truePosition);
    if (t.point.mtype == PointType::GPS_FIX) ++drive.gpsFixCount;
  }
  drive.events = std::move(events);
  drive.drivenMetres = s;
  drive.route = line.prefix(s);

  // Glitches: fixes away from the trip's first and last 20 s, 30 s apart.
  std::vector<size_t> candidates;
  for (size_t i = 0; i < timed.size(); ++i) {
    if (timed[i].order == 0 && timed[i].step >= 200 && timed[i].step <= totalSteps - 200)
      candidates.push_back(i);
  }
  for (size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1],
              candidates[static_cast<size_t>(random.uniformInt(0, static_cast<int>(i) - 1))]);
  }
  for (size_t candidate : candidates) {
    if (static_cast<int>(drive.glitches.size()) >= params.glitches) break;
    const bool crowded = std::any_of(drive.glitches.begin(), drive.glitches.end(), [&](size_t g) {
      return std::abs(timed[g].step - timed[candidate].step) < 300;
    });
    if (crowded) continue;
    const double at = positions[static_cast<size_t>(timed[candidate].step)];
    const Vec2 shown =
        displacedPosition(city.roads, line.positionAt(at), line.directionAt(at), random) +
        Vec2{random.normal(0.0, params.gpsNoise), random.normal(0.0, params.gpsNoise)};
    const GeoPosition geo = city.frame.toGeo(shown);
    drive.points[candidate].lat = geo.lat;
    drive.points[candidate].lng = geo.lng;
    drive.glitches.push_back(candidate);
  }
  std::sort(drive.glitches.begin(), drive.glitches.end());
  return drive;
}

}  // namespace sim

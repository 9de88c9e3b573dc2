/*
 * Simulates one drive along a polyline in 0.1 s steps. A Stepper, made per call by driveAlong,
 * carries the car's distance, speed, standing time and next limit from step to step. It moves the
 * car under the DrivingRules and samples a noisy fix every kStepsPerFix steps. Afterwards it adds
 * speed-change events, with EVENT points at hard brakes, and sorts points and events by time.
 * recordedDrive flattens the result into a Drive.
 */
#include "RouteDriving.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "GpsNoise.hpp"
#include "SpeedChanges.hpp"
#include "razazozovu/NumericConversion.hpp"

namespace sim {

namespace {

using razazozovu::PointType;
using razazozovu::RoadEventPoint;

constexpr int64_t kMillisecondsPerStep = 100;
constexpr double kLookAheadMetres = 300.0;

// The car's state from one step to the next, and what it has recorded.
class Stepper {
 public:
  // Every argument is held by reference, so all of them must outlive the Stepper; driveAlong uses
  // it only as a temporary.
  Stepper(const Polyline& line, const LocalFrame& frame, const DrivingRules& rules,
          const Recording& recording, SimRandom& random)
      : line_(line),
        frame_(frame),
        rules_(rules),
        recording_(recording),
        random_(random),
        noise_(recording.gpsNoise, random),
        acceleration_(rules.usualAcceleration) {}

  // Callable once, on an rvalue, since it moves drive_ out. Steps run from 0 to recording_.steps
  // inclusive: 6000 steps give 6001 states and fixes at steps 0, 10, …, 6000. Step 0 records the
  // unmoved start with the noise's initial error.
  SteppedDrive run() && {
    for (int64_t step = 0; step <= recording_.steps; ++step) {
      if (step > 0) noise_.step();
      errors_.push_back(noise_.error());
      if (step > 0) move(step);
      speeds_.push_back(v_);
      drive_.positions.push_back(s_);
      if (step % kStepsPerFix == 0) sample(step, 0, s_, v_, PointType::GPS_FIX);
    }
    addSpeedChanges();
    // Corner events arrive during the loop and speed changes after it; a stable sort merges them
    // by time and keeps equal times in insertion order.
    std::stable_sort(drive_.events.begin(), drive_.events.end(),
                     [](const DrivingEvent& a, const DrivingEvent& b) { return a.time < b.time; });
    // A fix (order 0) comes before a CORNERING or EVENT point (order 1) of the same step.
    std::stable_sort(drive_.points.begin(), drive_.points.end(),
                     [](const TimedPoint& a, const TimedPoint& b) {
                       return a.step != b.step ? a.step < b.step : a.order < b.order;
                     });
    drive_.drivenMetres = s_;
    return std::move(drive_);
  }

 private:
  int64_t timeOf(int64_t step) const { return recording_.startTime + step * kMillisecondsPerStep; }

  void sample(int64_t step, int order, double at, double speed, PointType type) {
    const Vec2 onRoad = line_.positionAt(at);
    const GeoPosition geo = frame_.toGeo(onRoad + errors_[static_cast<size_t>(step)]);
    // The reported speed gets noise with a 0.25 m/s deviation and is clamped so it is never
    // negative.
    const double measuredSpeed = std::max(0.0, speed + random_.normal(0.0, 0.25));
    drive_.points.push_back({step, order,
                             RoadEventPoint{geo.lat, geo.lng, timeOf(step), measuredSpeed, type},
                             onRoad, speed, at});
  }

  void move(int64_t step) {
    // While standing, the stop stays at next_; next_ moves past it only once the standing time is
    // used up, so the car leaves on the following step.
    if (waitLeft_ > 0.0) {
      v_ = 0.0;
      waitLeft_ -= kStepSeconds;
      if (waitLeft_ <= 0.0) ++next_;
      return;
    }
    // Below 1 m/s each step has a 10% chance of a brisk start of 4.0 to 4.8 m/s²; the choice holds
    // until the car passes 10 m/s.
    if (v_ < 1.0)
      acceleration_ = random_.chance(0.1) ? random_.uniform(4.0, 4.8) : rules_.usualAcceleration;
    if (v_ > 10.0) acceleration_ = rules_.usualAcceleration;
    const double allowed = allowedSpeed();
    // Above the allowed speed the car drops to it at once, because the gradual braking is already
    // in allowedSpeed's curve.
    v_ = v_ < allowed ? std::min(allowed, v_ + acceleration_ * kStepSeconds) : allowed;
    s_ = std::min(s_ + v_ * kStepSeconds, line_.length());
    if (rules_.standAtEnd && s_ >= line_.length()) v_ = 0.0;
    passLimits(step);
  }

  // The road's speed, lowered so that the driver can still meet every limit
  // close ahead.
  double allowedSpeed() const {
    const std::vector<SpeedLimit>& limits = rules_.limits;
    double allowed = rules_.roadSpeed(s_);
    // Only limits less than 300 m ahead count. Each one caps the speed at sqrt(v² + 2·a·d): a stop
    // braked at 2 m/s² from 25 m ahead allows 10 m/s.
    for (size_t j = next_; j < limits.size() && limits[j].at - s_ < kLookAheadMetres; ++j) {
      const double ahead = std::max(0.0, limits[j].at - s_);
      allowed = std::min(allowed, std::sqrt(limits[j].speed * limits[j].speed +
                                            2.0 * limits[j].deceleration * ahead));
    }
    return allowed;
  }

  void passLimits(int64_t step) {
    const std::vector<SpeedLimit>& limits = rules_.limits;
    // One step may pass several limits. A stop snaps the car back onto its point even if the step
    // overshot it, and it returns without advancing next_.
    while (next_ < limits.size() && s_ >= limits[next_].at) {
      const SpeedLimit& limit = limits[next_];
      if (limit.corner) corner(step, limit);
      if (limit.speed == 0.0) {
        s_ = limit.at;
        v_ = 0.0;
        waitLeft_ = limit.waitSeconds;
        return;
      }
      ++next_;
    }
  }

  void corner(int64_t step, const SpeedLimit& limit) {
    // 10 m/s through a 25 m radius gives 4 m/s².
    const double lateral = v_ * v_ / limit.cornerRadius;
    drive_.events.push_back({timeOf(step), DrivingEventKind::CORNERING, lateral});
    if (lateral >= rules_.hardCornering) sample(step, 1, s_, v_, PointType::CORNERING);
  }

  void addSpeedChanges() {
    for (const SpeedChange& change : speedChanges(speeds_, recording_.startTime)) {
      drive_.events.push_back(change.event);
      if (change.hardBrake) {
        const auto step = static_cast<size_t>(change.step);
        sample(change.step, 1, drive_.positions[step], speeds_[step], PointType::EVENT);
      }
    }
  }

  const Polyline& line_;
  const LocalFrame& frame_;
  const DrivingRules& rules_;
  const Recording& recording_;
  SimRandom& random_;
  GpsNoise noise_;
  std::vector<Vec2> errors_;    // the GPS error at every step
  std::vector<double> speeds_;  // the true speed at every step
  SteppedDrive drive_;
  double s_ = 0.0;  // metres along the route
  double v_ = 0.0;  // m/s
  double waitLeft_ = 0.0;
  double acceleration_;
  size_t next_ = 0;  // the first limit not yet passed
};

}  // namespace

int64_t stepCount(double minutes) {
  if (!(minutes > 0.0 && minutes <= 1440.0)) {
    throw std::invalid_argument("trip length must be more than 0 and at most 1440 minutes");
  }
  // Each minute is 600 steps of 0.1 s. 0.01 minutes truncate to 6 steps and are raised to 10, one
  // fix.
  return std::max<int64_t>(numeric::truncateToInt64(minutes * 600.0), kStepsPerFix);
}

SteppedDrive driveAlong(const Polyline& line, const LocalFrame& frame, const DrivingRules& rules,
                        const Recording& recording, SimRandom& random) {
  return Stepper(line, frame, rules, recording, random).run();
}

Drive recordedDrive(const SteppedDrive& stepped, const Polyline& line) {
  Drive drive;
  for (const TimedPoint& t : stepped.points) {
    drive.points.push_back(t.point);
    drive.truePositions.push_back(t.truePosition);
    if (t.point.mtype == PointType::GPS_FIX) ++drive.gpsFixCount;
  }
  drive.events = stepped.events;
  drive.drivenMetres = stepped.drivenMetres;
  // The route ends short of the line when the steps run out before the car reaches its end.
  drive.route = line.prefix(stepped.drivenMetres);
  return drive;
}

}  // namespace sim

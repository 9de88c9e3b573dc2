// Finds the GPS fixes of a trip that cannot be where the car was, so that they
// are dropped before the important points are chosen: bursts (a run of fixes
// thrown off the road, onto a parallel street, or a single spike), speed
// spikes, and drift while the car stands still. The trip is judged by itself
// (positions, times and reported speeds), never against a map.
//
// Terms:
//  - A usable fix is a GPS_FIX point whose latitude and longitude are finite,
//    within [-90, 90] and [-180, 180], and neither 0 nor -1. CORNERING and
//    EVENT points and fixes without a usable location are never dropped and
//    never looked at: cleaning sees the trip as its sequence of usable fixes,
//    and "next" and "previous" below mean next and previous usable fix.
//  - The first and the last usable fix are never dropped; a trip of fewer
//    than three usable fixes keeps them all.
//  - A reported speed is known when it is finite and not negative. The
//    reported distance over a pair of consecutive fixes is the elapsed time
//    (seconds) times the mean of their known speeds (the one known speed when
//    the other is not); it is unknown when neither speed is known or the time
//    goes backwards. The reported distance from a fix to a later one is the
//    sum over the pairs between them, unknown when any pair's is or when the
//    sum is not finite.
//  - Two fixes agree when their distance differs from their reported distance
//    by at most agreementMetres + agreementFraction x the reported distance.
//  - Distances are metres on the plane tangent to the Earth (radius
//    6,371,000 m) at the earlier fix, longitudes wrapped across the
//    antimeridian: within a metre of the great-circle distance over the few
//    hundred metres cleaning compares.
//
// One forward pass over the usable fixes. The anchor is the last fix kept
// (at first, the first fix). Each fix f other than the first and the last
// meets, in this order, the parts that are on:
//  1. speed: f is dropped when both implied speeds, distance over elapsed time
//     from the anchor to f and from f to the next fix, exceed
//     max(speedFactor x f's reported speed, speedMinSpeed) (an unknown speed
//     counts as 0), while the anchor and the next fix agree. A pair whose time
//     does not advance gives no implied speed: f is kept.
//  2. burst: for k = 1 up to burstMaxFixes (at most MAX_BURST_FIXES), the run
//     of k fixes from f and the fix B just after it: when the anchor A and B
//     agree, each fix r of the run has its place on the segment from A to B
//     at the fraction (reported distance A to r) / (reported distance A to B)
//     (A itself when that distance is 0). If every fix of the run lies more
//     than burstOffsetMetres from its place, and the run begins and ends with
//     a jump (its first fix does not agree with A, nor its last with B), the
//     run is dropped and the pass goes on at B with the same anchor. If f
//     itself lies within burstOffsetMetres of its place, f is kept and no
//     longer run is tried. The run never holds the last fix.
//  3. stop drift: when f is kept and begins a stop, a run of at least
//     stopMinFixes consecutive fixes with a known reported speed below
//     stopMaxSpeed, the stop's fixes other than f farther than
//     stopRadiusMetres from f are dropped (the last fix excepted), unless
//     that would leave the stop with f alone: then the stop keeps all its
//     fixes. The pass goes on after the stop, whose fixes meet no other part.
//     The first fix can begin a stop.
// A fix that no part drops becomes the anchor.
//
// The pass costs O(n x burstMaxFixes^2) at worst; on a drive without faults
// each fix costs a few distances on the plane, less than one great-circle
// distance. It allocates the list it returns and, for bursts, a working list
// of at most MAX_BURST_FIXES fixes; it reads each setting once.
//
// Every input is defined: NaN or infinite coordinates, speeds or thresholds
// make the comparisons they enter false, and times far apart do not
// overflow. A run length of 0 or less switches bursts off; a stop length
// below 1 counts as 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "important_points/DroppedFixes.hpp"
#include "razazozovu/RoadEventPoint.hpp"

class TripCleaner {
 public:
  // Burst runs longer than this are never tried, whatever the setting.
  static constexpr int32_t MAX_BURST_FIXES = 50;

  // Which parts run and their thresholds (metres, metres per second).
  struct Parameters {
    bool bursts = false;
    bool speeds = false;
    bool stopDrift = false;
    int32_t burstMaxFixes = 10;
    double burstOffsetMetres = 15.0;
    double agreementMetres = 8.0;
    double agreementFraction = 0.1;
    double speedFactor = 2.0;
    double speedMinSpeed = 15.0;
    double stopMaxSpeed = 1.0;
    int32_t stopMinFixes = 3;
    double stopRadiusMetres = 15.0;

    // The cleaning settings of TripDirectionSettings as they are now.
    static Parameters fromSettings();
  };

  explicit TripCleaner(const Parameters& chosen) : parameters(chosen) {}

  // Trip positions of the fixes to drop, ascending. Allocates nothing when
  // every part is off.
  std::vector<size_t> findDropped(const std::vector<razazozovu::RoadEventPoint>& trip) const;

  // Finds the fixes to drop and takes them out of trip (DroppedFixes).
  DroppedFixes clean(std::vector<razazozovu::RoadEventPoint>& trip) const;

 private:
  Parameters parameters;
};

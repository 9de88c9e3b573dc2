package com.razazozovu.postprocess.gen;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Random;

/**
 * A made-up drive and the directions service that answers for it, both fixed by a seed.
 *
 * <pre>
 *                          +--+--+    a staircase of straight runs heading east, north-east
 *                   p'     |          or north (every run turns 45 or 90 degrees from the one
 *             +--+--(p)--+-+          before), so no place is driven twice; points 60-250 m
 *             |                       apart, the corner points recorded as CORNERING events
 *   p0--+--+--+
 * </pre>
 *
 * Up to two positions p are recorded displaced sideways onto p': one 150-300 m onto a parallel
 * road that meets the driven one only at a bridge far away, one 25-50 m into a dead-end side
 * street. The service routes along the driven road: a leg's distance is the driven length
 * between its two points plus, for each displaced end, the way there and back; its turn score
 * is 1 per corner of 45 degrees or more on the way, 0.5 per turn of 20 to 45 degrees, and for
 * each displaced end 2 (parallel road) or 3 (side street).
 */
final class ScenarioTrip {
    private static final double METRES_PER_DEGREE = 111_195.0;
    // A point displaced onto a parallel road: that road meets the driven one this far beyond it,
    // metres, and the way there and back turns twice.
    private static final double BRIDGE_METRES = 1500.0;
    private static final double PARALLEL_ROAD_TURNS = 2.0;
    // A point displaced into a dead-end side street: the way there and back turns three times
    // (in, U-turn, out).
    private static final double SIDE_STREET_TURNS = 3.0;
    private static final double[][] HEADINGS = {
        {1.0, 0.0}, {Math.sqrt(0.5), Math.sqrt(0.5)}, {0.0, 1.0}
    };

    final int seed;
    final ArrayList<RoadEventPoint> recorded = new ArrayList<>();
    // Driven positions in metres east (x) and north (y) of the first one.
    private final List<double[]> driven = new ArrayList<>();
    // Speed driven into each point, m/s, and whether the way turns there.
    private final List<Double> speeds = new ArrayList<>();
    private final List<Boolean> corners = new ArrayList<>();
    // Offset of each recorded point from its driven position, metres (0 when not displaced).
    private final List<Double> displacement = new ArrayList<>();
    // What a leg ending at each point adds for reaching it: metres, and turn score.
    private final List<Double> detour = new ArrayList<>();
    private final List<Double> detourTurns = new ArrayList<>();
    // drivenLength[k]: metres driven from point 0 to point k.
    private final List<Double> drivenLength = new ArrayList<>();
    // turnsUpTo[k]: turn score of the corners at points 1 .. k.
    private final List<Double> turnsUpTo = new ArrayList<>();
    private final Map<Long, Integer> indexByPlace = new HashMap<>();

    /**
     * @param seed fixes the drive; trips with an even seed start in New York, the others on the
     *     prairie, far from every subway city
     */
    ScenarioTrip(int seed) {
        this.seed = seed;
        Random random = new Random(seed);
        // Short trips have every point important; long ones are reduced, within what seven
        // requests carry.
        driveStaircase(random, seed % 2 == 1 ? 20 + random.nextInt(45) : 100 + random.nextInt(150));
        displaceSome(random);
        record(random, seed % 2 == 0 ? Trips.NEW_YORK_LAT : Trips.PRAIRIE_LAT,
                seed % 2 == 0 ? Trips.NEW_YORK_LNG : Trips.PRAIRIE_LNG);
        measure();
    }

    private void driveStaircase(Random random, int count) {
        double x = 0.0;
        double y = 0.0;
        int heading = 0;
        driven.add(new double[] {x, y});
        speeds.add(10.0);
        corners.add(false);
        while (driven.size() < count) {
            int run = 6 + random.nextInt(20);
            double spacing = 60.0 + random.nextInt(190);
            double speed = 8.0 + random.nextInt(15);
            for (int step = 0; step < run && driven.size() < count; step++) {
                x += HEADINGS[heading][0] * spacing;
                y += HEADINGS[heading][1] * spacing;
                driven.add(new double[] {x, y});
                speeds.add(speed);
                corners.add(false);
            }
            corners.set(driven.size() - 1, true);
            heading = (heading + 1 + random.nextInt(2)) % HEADINGS.length;
        }
        corners.set(driven.size() - 1, false);
    }

    private void displaceSome(Random random) {
        for (int k = 0; k < driven.size(); k++) {
            displacement.add(0.0);
            detour.add(0.0);
            detourTurns.add(0.0);
        }
        for (boolean parallelRoad : new boolean[] {true, false}) {
            int k = 3 + random.nextInt(driven.size() - 6);
            if (corners.get(k) || corners.get(k - 1) || corners.get(k + 1)) continue;
            double offset = parallelRoad ? 150.0 + random.nextInt(150) : 25.0 + random.nextInt(25);
            displacement.set(k, random.nextBoolean() ? offset : -offset);
            detour.set(k, parallelRoad ? 2 * (offset + BRIDGE_METRES) : 2 * offset);
            detourTurns.set(k, parallelRoad ? PARALLEL_ROAD_TURNS : SIDE_STREET_TURNS);
        }
    }

    private void record(Random random, double originLat, double originLng) {
        double metresPerDegreeLng =
                METRES_PER_DEGREE * StrictMath.cos(StrictMath.toRadians(originLat));
        long time = Trips.LATE_2023_MS + seed * 10_000_000L;
        for (int k = 0; k < driven.size(); k++) {
            double[] p = driven.get(k);
            double[] side = sideOf(k);
            double x = p[0] + side[0] * displacement.get(k);
            double y = p[1] + side[1] * displacement.get(k);
            if (k > 0) {
                double[] q = driven.get(k - 1);
                time += Math.round(1000.0 * Math.hypot(p[0] - q[0], p[1] - q[1]) / speeds.get(k));
            }
            PointType type = corners.get(k) ? PointType.CORNERING
                    : random.nextInt(9) == 0 ? PointType.EVENT : PointType.GPS_FIX;
            RoadEventPoint point = new RoadEventPoint(originLat + y / METRES_PER_DEGREE,
                    originLng + x / metresPerDegreeLng, time, speeds.get(k), type);
            if (indexByPlace.put(placeKey(point.getLat(), point.getLng()), k) != null) {
                throw new AssertionError("trip " + seed + " records one place twice");
            }
            recorded.add(point);
        }
    }

    /** Unit vector to the left of the way driven through point k. */
    private double[] sideOf(int k) {
        double[] a = driven.get(Math.max(k - 1, 0));
        double[] b = driven.get(Math.min(k + 1, driven.size() - 1));
        double length = Math.hypot(b[0] - a[0], b[1] - a[1]);
        return new double[] {-(b[1] - a[1]) / length, (b[0] - a[0]) / length};
    }

    private void measure() {
        drivenLength.add(0.0);
        turnsUpTo.add(0.0);
        for (int k = 1; k < driven.size(); k++) {
            double[] a = driven.get(k - 1);
            double[] b = driven.get(k);
            drivenLength.add(drivenLength.get(k - 1) + Math.hypot(b[0] - a[0], b[1] - a[1]));
            double turn = 0.0;
            if (k + 1 < driven.size()) {
                double[] c = driven.get(k + 1);
                double degrees = Math.toDegrees(Math.abs(Math.atan2(
                        (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]),
                        (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]))));
                turn = degrees >= 44.999 ? 1.0 : degrees >= 20.0 ? 0.5 : 0.0;
            }
            turnsUpTo.add(turnsUpTo.get(k - 1) + turn);
        }
    }

    private static long placeKey(double lat, double lng) {
        return Double.doubleToLongBits(lat) * 31 + Double.doubleToLongBits(lng);
    }

    /** Which trip point a request point is; fails for a place the trip did not record. */
    int indexOf(LatLng p) {
        Integer k = indexByPlace.get(placeKey(p.getLat(), p.getLng()));
        if (k == null || recorded.get(k).getLat() != p.getLat()
                || recorded.get(k).getLng() != p.getLng()) {
            throw new AssertionError("trip " + seed + " has no point at " + p);
        }
        return k;
    }

    /** The road distance from point a to point b, whole metres. */
    long roadDistance(int a, int b) {
        if (a == b) return 0;
        double metres = Math.abs(drivenLength.get(b) - drivenLength.get(a));
        return Math.round(metres + detour.get(a) + detour.get(b));
    }

    /** The turn score of the road from point a to point b. */
    double turnScore(int a, int b) {
        if (a == b) return 0.0;
        int from = Math.min(a, b);
        int to = Math.max(a, b);
        return turnsUpTo.get(to - 1) - turnsUpTo.get(from) + detourTurns.get(a)
                + detourTurns.get(b);
    }

    /** The requests' points as trip indices. */
    ArrayList<ArrayList<Integer>> indicesOf(ArrayList<ArrayList<LatLng>> requests) {
        ArrayList<ArrayList<Integer>> indices = new ArrayList<>();
        for (ArrayList<LatLng> request : requests) {
            ArrayList<Integer> points = new ArrayList<>();
            for (LatLng p : request) {
                points.add(indexOf(p));
            }
            indices.add(points);
        }
        return indices;
    }

    /** What the service answers for the requests: the distance of every leg, in order. */
    ArrayList<Long> legDistances(ArrayList<ArrayList<LatLng>> requests) {
        ArrayList<Long> distances = new ArrayList<>();
        for (ArrayList<Integer> request : indicesOf(requests)) {
            for (int k = 0; k + 1 < request.size(); k++) {
                distances.add(roadDistance(request.get(k), request.get(k + 1)));
            }
        }
        return distances;
    }

    /** The turn score of every leg of the requests, in order. */
    ArrayList<Double> turnScores(ArrayList<ArrayList<LatLng>> requests) {
        ArrayList<Double> scores = new ArrayList<>();
        for (ArrayList<Integer> request : indicesOf(requests)) {
            for (int k = 0; k + 1 < request.size(); k++) {
                scores.add(turnScore(request.get(k), request.get(k + 1)));
            }
        }
        return scores;
    }
}

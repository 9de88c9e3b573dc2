package com.razazozovu.postprocess.bench;

import com.razazozovu.postprocess.gen.LatLng;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import java.util.ArrayList;
import java.util.Arrays;

/**
 * The important points of a trip and their requests, written in plain Java: what an application
 * developer would write instead of calling the library, and the baseline of the JNI benchmark.
 *
 * <p>It follows the library's greedy selection with the default settings (12 edge points, a
 * cornering look-back of 2 points, 7 requests of 10 points, so at most 64 points): the first 12
 * and the last 11 valid points; the points just after a cornering point, spread along the trip
 * when there are more of them than the 41 the edge points leave room for; and spacing points
 * about every L / R metres of what is left. A trip of at most 70 points keeps its valid points,
 * repeated positions collapsed. Trips with fewer than 24 valid points among more than 70 are
 * outside what it handles (the benchmark's drives have no invalid point).
 */
final class JavaImportantPoints {

    private static final int POINTS_PER_REQUEST = 10;
    private static final int MAX_REQUEST_COUNT = 7;
    private static final int MAX_POINTS_COUNT = POINTS_PER_REQUEST * MAX_REQUEST_COUNT;
    private static final int BOUND = 1 + MAX_REQUEST_COUNT * (POINTS_PER_REQUEST - 1);
    private static final int EDGE = 12;
    private static final int LOOK_BACK = 2;

    private JavaImportantPoints() {}

    /** The trip's important points cut into chained requests. */
    static ArrayList<ArrayList<LatLng>> requests(ArrayList<RoadEventPoint> points) {
        int[] chosen = points.size() <= MAX_POINTS_COUNT ? simple(points) : greedy(points);
        ArrayList<ArrayList<LatLng>> requests = new ArrayList<>();
        int covered = 0;
        for (int r = 0; covered < chosen.length && r < MAX_REQUEST_COUNT; r++) {
            int start = (POINTS_PER_REQUEST - 1) * r;
            covered = Math.min(start + POINTS_PER_REQUEST, chosen.length);
            ArrayList<LatLng> request = new ArrayList<>(covered - start);
            for (int k = start; k < covered; k++) {
                RoadEventPoint p = points.get(chosen[k]);
                request.add(new LatLng(p.getLat(), p.getLng(), p.getSpeed()));
            }
            requests.add(request);
        }
        return requests;
    }

    static double distanceEarth(double lat1, double lng1, double lat2, double lng2) {
        double phi1 = lat1 * Math.PI / 180.0;
        double phi2 = lat2 * Math.PI / 180.0;
        double lambda1 = lng1 * Math.PI / 180.0;
        double lambda2 = lng2 * Math.PI / 180.0;
        double s1 = Math.sin((phi2 - phi1) * 0.5);
        double s2 = Math.sin((lambda2 - lambda1) * 0.5);
        double h = s1 * s1 + s2 * (s2 * (Math.cos(phi1) * Math.cos(phi2)));
        return Math.asin(Math.sqrt(h)) * 12742000.0;
    }

    private static double distance(RoadEventPoint a, RoadEventPoint b) {
        return distanceEarth(a.getLat(), a.getLng(), b.getLat(), b.getLng());
    }

    private static boolean isValid(RoadEventPoint p) {
        return p.getLat() != 0.0 && p.getLat() != -1.0 && p.getLng() != 0.0 && p.getLng() != -1.0;
    }

    private static boolean followsCornering(ArrayList<RoadEventPoint> points, int position) {
        return position > 0 && points.get(position - 1).getMtype() == PointType.CORNERING;
    }

    /** Valid points, a repeated position replaced by its repeat unless a cornering point is kept. */
    private static int[] simple(ArrayList<RoadEventPoint> points) {
        IntList result = new IntList(points.size());
        for (int i = 0; i < points.size(); i++) {
            RoadEventPoint p = points.get(i);
            if (!isValid(p)) {
                continue;
            }
            if (result.size > 0) {
                RoadEventPoint last = points.get(result.last());
                if (Math.abs(p.getLat() - last.getLat()) + Math.abs(p.getLng() - last.getLng())
                        < 0.00001) {
                    if (followsCornering(points, result.last())) {
                        if (!followsCornering(points, i)) {
                            continue;
                        }
                    } else {
                        result.size--;
                    }
                }
            }
            result.add(i);
        }
        return result.toArray();
    }

    private static int[] greedy(ArrayList<RoadEventPoint> points) {
        IntList candidates = new IntList(points.size());
        for (int i = 0; i < points.size(); i++) {
            if (isValid(points.get(i))) {
                candidates.add(i);
            }
        }
        int count = candidates.size;
        IntList chosen = new IntList(BOUND);
        for (int k = 0; k < EDGE; k++) {
            chosen.add(candidates.items[k]);
        }
        for (int k = count - EDGE + 1; k < count; k++) {
            chosen.add(candidates.items[k]);
        }
        boolean[] layered = new boolean[count];
        Arrays.fill(layered, 0, EDGE, true);
        Arrays.fill(layered, count - EDGE + 1, count, true);
        IntList cornering = new IntList(count / 16);
        for (int j = EDGE + 1; j < count - EDGE; j++) {
            int x = candidates.items[j];
            for (int g = 1; g <= LOOK_BACK && g <= x; g++) {
                if (points.get(x - g).getMtype() == PointType.CORNERING) {
                    cornering.add(x);
                    layered[j] = true;
                    break;
                }
            }
        }
        int room = BOUND - 2 * EDGE + 1;
        int[] kept = cornering.size <= room
                ? cornering.toArray()
                : spread(points, candidates, cornering.toArray(), room);
        for (int x : kept) {
            chosen.add(x);
        }
        int remaining = BOUND - 2 * EDGE - kept.length;

        IntList spacing = new IntList(count);
        for (int j = 0; j < count; j++) {
            if (!layered[j]) {
                spacing.add(candidates.items[j]);
            }
        }
        if (remaining > 0 && spacing.size >= 2) {
            double length = 0.0;
            for (int i = 1; i < spacing.size; i++) {
                length += distance(points.get(spacing.items[i - 1]), points.get(spacing.items[i]));
            }
            double step = length / remaining;
            double covered = 0.0;
            RoadEventPoint previous = points.get(0);
            for (int i = 1; i < spacing.size; i++) {
                RoadEventPoint current = points.get(spacing.items[i]);
                double gap = distance(previous, current);
                double reached = covered + gap;
                if (reached > step) {
                    remaining--;
                    if (Math.abs(step - covered) < Math.abs(step - reached)) {
                        chosen.add(spacing.items[i - 1]);
                        reached = gap;
                    } else {
                        chosen.add(spacing.items[i]);
                        reached = 0.0;
                    }
                    if (remaining == 0) {
                        break;
                    }
                }
                previous = current;
                covered = reached;
            }
        }
        int[] result = chosen.toArray();
        Arrays.sort(result);
        return result;
    }

    /**
     * budget of the cornering points: for each of budget places evenly spaced along the trip
     * (measured from its first valid point through the cornering points to its last), the nearest
     * one, the earliest of those equally near, each once.
     */
    private static int[] spread(ArrayList<RoadEventPoint> points, IntList candidates,
            int[] cornering, int budget) {
        double[] places = new double[cornering.length];
        int previous = candidates.items[0];
        double length = 0.0;
        for (int k = 0; k < cornering.length; k++) {
            length += distance(points.get(previous), points.get(cornering[k]));
            places[k] = length;
            previous = cornering[k];
        }
        length += distance(points.get(previous), points.get(candidates.last()));
        if (!(length > 0.0) || Double.isInfinite(length)) {
            for (int k = 0; k < places.length; k++) {
                places[k] = k + 1;
            }
            length = places.length + 1;
        }
        double stretch = length / budget;
        IntList kept = new IntList(budget);
        int after = 0;
        for (int j = 0; j < budget; j++) {
            double target = (j + 0.5) * stretch;
            while (after < places.length && places[after] < target) {
                after++;
            }
            int nearest = after;
            if (after == places.length
                    || (after > 0 && target - places[after - 1] <= places[after] - target)) {
                nearest = after - 1;
                while (nearest > 0 && places[nearest - 1] == places[nearest]) {
                    nearest--;
                }
            }
            if (kept.size == 0 || kept.last() != cornering[nearest]) {
                kept.add(cornering[nearest]);
            }
        }
        return kept.toArray();
    }

    /** A growable list of ints. */
    private static final class IntList {
        int[] items;
        int size;

        IntList(int capacity) {
            items = new int[Math.max(capacity, 1)];
        }

        void add(int value) {
            if (size == items.length) {
                items = Arrays.copyOf(items, 2 * size);
            }
            items[size++] = value;
        }

        int last() {
            return items[size - 1];
        }

        int[] toArray() {
            return Arrays.copyOf(items, size);
        }
    }
}

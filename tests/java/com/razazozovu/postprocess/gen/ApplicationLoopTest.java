package com.razazozovu.postprocess.gen;

import static com.razazozovu.postprocess.gen.Trips.listOf;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;

import java.util.ArrayList;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/**
 * The application's whole directions loop from Java, with the test as the directions service.
 *
 * <pre>
 *   parallel road   ..........................p5'......................
 *                                                                     | bridge
 *   main road       p0--p1--p2--p3--p4--(p5)--p6--p7--p8--p9--p10--p11-+
 * </pre>
 *
 * The car drove along the main road; the position recorded at p5 is displaced 0.002 degree
 * (222 m) north, onto a parallel road that meets the main road only at a bridge east of the
 * trip. Points are 0.01 degree of longitude (786 m at latitude 45) apart.
 */
class ApplicationLoopTest {
    private static final long SPACING = 786;
    private static final long OFFSET = 222;
    private static final long BRIDGE = 11 * SPACING + 500;
    private static final int DISPLACED = 5;

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    private static ArrayList<RoadEventPoint> recordedTrip() {
        ArrayList<RoadEventPoint> trip = new ArrayList<>();
        for (int k = 0; k < 12; k++) {
            double lat = k == DISPLACED ? 45.002 : 45.0;
            // 15 m/s, a minute apart, starting above 2^31 ms.
            trip.add(new RoadEventPoint(lat, 10.0 + 0.01 * k, Trips.LATE_2023_MS + k * 60_000L,
                    15.0, PointType.GPS_FIX));
        }
        return trip;
    }

    /** Which trip point a request point is (positions are unique in this trip). */
    private static int pointAt(LatLng p, ArrayList<RoadEventPoint> trip) {
        for (int k = 0; k < trip.size(); k++) {
            if (trip.get(k).getLat() == p.getLat() && trip.get(k).getLng() == p.getLng()) return k;
        }
        throw new AssertionError("request point not in the trip: " + p);
    }

    /** The shortest way along the roads between two trip points, metres. */
    private static long road(int a, int b) {
        long xa = a * SPACING;
        long xb = b * SPACING;
        boolean parallelA = a == DISPLACED;
        boolean parallelB = b == DISPLACED;
        if (parallelA == parallelB) return Math.abs(xa - xb);
        return Math.abs(xa - BRIDGE) + OFFSET + Math.abs(BRIDGE - xb);
    }

    /** What the directions service answers: the road distance of every leg, in order. */
    private static ArrayList<Long> legDistances(ArrayList<ArrayList<LatLng>> requests,
            ArrayList<RoadEventPoint> trip) {
        ArrayList<Long> distances = new ArrayList<>();
        for (ArrayList<LatLng> request : requests) {
            for (int k = 0; k + 1 < request.size(); k++) {
                distances.add(road(pointAt(request.get(k), trip), pointAt(request.get(k + 1), trip)));
            }
        }
        return distances;
    }

    private static ArrayList<ArrayList<Integer>> pointsOf(ArrayList<ArrayList<LatLng>> requests,
            ArrayList<RoadEventPoint> trip) {
        ArrayList<ArrayList<Integer>> points = new ArrayList<>();
        for (ArrayList<LatLng> request : requests) {
            ArrayList<Integer> ids = new ArrayList<>();
            for (LatLng p : request) {
                ids.add(pointAt(p, trip));
            }
            points.add(ids);
        }
        return points;
    }

    @Test
    void displacedPointIsFoundAndDroppedThenTheTurnFilterRuns() {
        ArrayList<RoadEventPoint> trip = recordedTrip();
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            assertEquals(listOf(0L, 1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L, 9L, 10L, 11L),
                    facade.getImportantPointIndices());
            ArrayList<ArrayList<LatLng>> requests = facade.getImportantPoints();
            assertEquals(listOf(listOf(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), listOf(9, 10, 11)),
                    pointsOf(requests, trip));

            ArrayList<Long> legs = legDistances(requests, trip);
            ArrayList<ArrayList<LatLng>> bypasses = facade.getPointsOfSuspectedDistances(legs);
            assertFalse(facade.hasError(), facade.getErrorMessage());
            // One bypass request around p5': p3, p5', p5', p7.
            assertEquals(listOf(listOf(3, 5, 5, 7)), pointsOf(bypasses, trip));

            ArrayList<Long> bypassLegs = legDistances(bypasses, trip);
            assertEquals(listOf(14 * SPACING + 1222, 0L, 10 * SPACING + 1222), bypassLegs);
            assertEquals(listOf(5L, 6L), facade.refineRoadEventPoints(bypassLegs));
            assertFalse(facade.hasError(), facade.getErrorMessage());
            assertEquals(listOf(0L, 1L, 2L, 3L, 4L, 7L, 8L, 9L, 10L, 11L),
                    facade.getImportantPointIndices());
            ArrayList<ArrayList<LatLng>> refined = facade.getImportantPoints();
            assertEquals(listOf(listOf(0, 1, 2, 3, 4, 7, 8, 9, 10, 11)), pointsOf(refined, trip));

            // The directions service scores the turns of each refined leg: only the leg from
            // p4 to p7 turns, as much on both sides, so both its ends go.
            ArrayList<Double> turns = listOf(0.0, 0.0, 0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0);
            assertEquals(listOf(7L, 4L),
                    facade.refinePointsWithTurnFilter(legDistances(refined, trip), turns));
            assertFalse(facade.hasError(), facade.getErrorMessage());
            assertEquals(listOf(0L, 1L, 2L, 3L, 8L, 9L, 10L, 11L), facade.getImportantPointIndices());
            assertEquals(listOf(listOf(0, 1, 2, 3, 8, 9, 10, 11)),
                    pointsOf(facade.getImportantPoints(), trip));
        }
    }
}

package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.LatLng;
import com.razazozovu.postprocess.gen.ListImportantPointsInterface;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import java.util.ArrayList;
import java.util.Arrays;

/**
 * The application's directions loop on a short trip, with this class as the directions service:
 * twelve points a minute apart along a main road, the fifth recorded on a parallel road that meets
 * the main road only at a bridge past the trip's end, so its legs look like a detour.
 */
final class DirectionsLoop {
    private static final long SPACING = 786;
    private static final long OFFSET = 222;
    private static final long BRIDGE = 11 * SPACING + 500;
    private static final int DISPLACED = 5;

    private DirectionsLoop() {}

    static void write(Transcript t) {
        t.section("directions loop");
        ArrayList<RoadEventPoint> trip = recordedTrip();
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            t.line("trip kept", facade.getRoadEventPoints().equals(trip));
            t.line("important", facade.getImportantPointIndices());
            t.line("dropped by cleaning", facade.getDroppedPointIndices());
            ArrayList<ArrayList<LatLng>> requests = facade.getImportantPoints();
            t.line("requests", pointsOf(requests, trip));

            ArrayList<ArrayList<LatLng>> bypasses =
                    facade.getPointsOfSuspectedDistances(legDistances(requests, trip));
            t.line("error", facade.hasError() + " '" + facade.getErrorMessage() + "'");
            t.line("bypasses", pointsOf(bypasses, trip));
            t.line("removed by distance",
                    facade.refineRoadEventPoints(legDistances(bypasses, trip)));
            ArrayList<ArrayList<LatLng>> refined = facade.getImportantPoints();
            t.line("refined requests", pointsOf(refined, trip));

            // Only the leg from p4 to p7 turns.
            ArrayList<Double> turns =
                    new ArrayList<>(Arrays.asList(0.0, 0.0, 0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0));
            t.line("removed by turns",
                    facade.refinePointsWithTurnFilter(legDistances(refined, trip), turns));
            t.line("final requests", pointsOf(facade.getImportantPoints(), trip));

            facade.getPointsOfSuspectedDistances(new ArrayList<>(Arrays.asList(1L, 2L)));
            t.line("wrong leg count", facade.hasError() + " '" + facade.getErrorMessage() + "'");
            t.line("first request point", facade.getImportantPoints().get(0).get(0));
        }
    }

    private static ArrayList<RoadEventPoint> recordedTrip() {
        ArrayList<RoadEventPoint> trip = new ArrayList<>();
        for (int k = 0; k < 12; k++) {
            double lat = k == DISPLACED ? 45.002 : 45.0;
            PointType type =
                    k == 3 ? PointType.CORNERING : k == 8 ? PointType.EVENT : PointType.GPS_FIX;
            trip.add(new RoadEventPoint(lat, 10.0 + 0.01 * k, 1_700_000_000_123L + k * 60_000L,
                    15.0, type));
        }
        return trip;
    }

    /** Which trip point a request point is (positions are unique in this trip). */
    private static int pointAt(LatLng p, ArrayList<RoadEventPoint> trip) {
        for (int k = 0; k < trip.size(); k++) {
            if (trip.get(k).getLat() == p.getLat() && trip.get(k).getLng() == p.getLng()) return k;
        }
        throw new IllegalStateException("request point not in the trip: " + p);
    }

    /** The shortest way along the roads between two trip points, metres. */
    private static long road(int a, int b) {
        long xa = a * SPACING;
        long xb = b * SPACING;
        if ((a == DISPLACED) == (b == DISPLACED)) return Math.abs(xa - xb);
        return Math.abs(xa - BRIDGE) + OFFSET + Math.abs(BRIDGE - xb);
    }

    /** What the directions service answers: the road distance of every leg, in order. */
    private static ArrayList<Long> legDistances(ArrayList<ArrayList<LatLng>> requests,
            ArrayList<RoadEventPoint> trip) {
        ArrayList<Long> distances = new ArrayList<>();
        for (ArrayList<LatLng> request : requests) {
            for (int k = 0; k + 1 < request.size(); k++) {
                distances.add(
                        road(pointAt(request.get(k), trip), pointAt(request.get(k + 1), trip)));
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
}

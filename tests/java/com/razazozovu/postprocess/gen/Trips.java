package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/** Small trips and list builders shared by the binding tests. */
final class Trips {
    static final double NEW_YORK_LAT = 40.712777;
    static final double NEW_YORK_LNG = -74.005833;
    // Far from every subway city (Kansas).
    static final double PRAIRIE_LAT = 38.5;
    static final double PRAIRIE_LNG = -98.0;
    // Above 2^31 milliseconds: exact only if 64 bits survive the crossing.
    static final long LATE_2023_MS = 1_700_000_000_123L;

    private Trips() {}

    static ArrayList<RoadEventPoint> fixesAt(double lat, double lng, int count, double speed) {
        ArrayList<RoadEventPoint> points = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            points.add(new RoadEventPoint(lat, lng, LATE_2023_MS + i * 1000L, speed,
                    PointType.GPS_FIX));
        }
        return points;
    }

    /**
     * A drive east along a parallel near New York: one point every 1000 ms and about 111 m, every
     * fifth a cornering event, every seventh a driving event.
     */
    static ArrayList<RoadEventPoint> straightDrive(int count) {
        ArrayList<RoadEventPoint> points = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            PointType type = i % 5 == 4 ? PointType.CORNERING
                    : i % 7 == 6 ? PointType.EVENT : PointType.GPS_FIX;
            points.add(new RoadEventPoint(NEW_YORK_LAT, NEW_YORK_LNG + i * 0.0013,
                    LATE_2023_MS + i * 1000L, 12.5, type));
        }
        return points;
    }

    @SafeVarargs
    static <T> ArrayList<T> listOf(T... elements) {
        ArrayList<T> list = new ArrayList<>();
        for (T element : elements) {
            list.add(element);
        }
        return list;
    }

    /** Great-circle distance in metres (mean Earth radius). */
    static double metres(LatLng a, LatLng b) {
        double lat1 = Math.toRadians(a.getLat());
        double lat2 = Math.toRadians(b.getLat());
        double dLat = lat2 - lat1;
        double dLng = Math.toRadians(b.getLng() - a.getLng());
        double h = Math.sin(dLat / 2) * Math.sin(dLat / 2)
                + Math.cos(lat1) * Math.cos(lat2) * Math.sin(dLng / 2) * Math.sin(dLng / 2);
        return 2 * 6_371_000 * Math.asin(Math.sqrt(h));
    }
}

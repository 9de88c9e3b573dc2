package com.razazozovu.postprocess.gen;

import static com.razazozovu.postprocess.gen.Trips.listOf;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/** The important-points facade through its Java proxy: conversions in both directions. */
class ListImportantPointsTest {

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    @AfterEach
    void restoreSettings() {
        SettingsTest.restoreDefaults();
    }

    @Test
    void tripComesBackFieldForField() {
        // 64-bit times above 2^31 and negative, every point type, odd doubles.
        ArrayList<RoadEventPoint> trip = listOf(
                new RoadEventPoint(40.712777, -74.005833, Trips.LATE_2023_MS, 12.5, PointType.EVENT),
                new RoadEventPoint(0.0, -1.0, -9_000_000_000L, -0.0, PointType.CORNERING),
                new RoadEventPoint(Double.NaN, Double.POSITIVE_INFINITY, Long.MIN_VALUE,
                        Double.MAX_VALUE, PointType.GPS_FIX),
                new RoadEventPoint(-33.9, 151.2, Long.MAX_VALUE, Double.MIN_VALUE,
                        PointType.GPS_FIX));
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            ArrayList<RoadEventPoint> back = facade.getRoadEventPoints();
            assertEquals(trip, back);
            for (int i = 0; i < trip.size(); i++) {
                assertTrue(trip.get(i).getMtype() == back.get(i).getMtype(), "same constant");
            }
        }
    }

    /**
     * A plain ArrayList is copied in runs of 4096 points, any subclass point by point: a trip of
     * several runs, odd values throughout, comes back the same either way.
     */
    @Test
    void longTripComesBackFieldForFieldFromPlainAndDerivedLists() {
        PointType[] types = PointType.values();
        double[] odd = {Double.NaN, -0.0, Double.POSITIVE_INFINITY, Double.MIN_VALUE};
        ArrayList<RoadEventPoint> trip = new ArrayList<>();
        for (int i = 0; i < 10_001; i++) {
            double lat = i % 97 == 0 ? odd[i % odd.length] : 40.0 + i * 1e-5;
            long time = i % 89 == 0 ? Long.MIN_VALUE + i : Trips.LATE_2023_MS + 1000L * i;
            trip.add(new RoadEventPoint(lat, -74.0 - i * 1e-5, time, i * 0.01, types[i % 3]));
        }
        ArrayList<RoadEventPoint> derived = new ArrayList<RoadEventPoint>(trip) {
            private static final long serialVersionUID = 1L;
        };
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            for (ArrayList<RoadEventPoint> list : listOf(trip, derived)) {
                facade.setRoadEventPoints(list);
                assertEquals(trip, facade.getRoadEventPoints());
            }
        }
    }

    @Test
    void emptyTripGivesEmptyListsAndNoError() {
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(new ArrayList<>());
            assertEquals(new ArrayList<>(), facade.getRoadEventPoints());
            assertEquals(new ArrayList<>(), facade.getImportantPoints());
            assertEquals(new ArrayList<>(), facade.getImportantPointIndices());
            assertFalse(facade.hasError());
            assertEquals("", facade.getErrorMessage());
        }
    }

    @Test
    void requestsAreChainedListsOfImportantPoints() {
        ArrayList<RoadEventPoint> trip = Trips.straightDrive(300);
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            ArrayList<Long> indices = facade.getImportantPointIndices();
            ArrayList<ArrayList<LatLng>> requests = facade.getImportantPoints();
            assertFalse(requests.isEmpty());
            // Request by request, the points are the important points in order, the last
            // point of one request repeated as the first of the next, as far as the requests
            // reach.
            ArrayList<LatLng> expected = new ArrayList<>();
            for (Long index : indices) {
                RoadEventPoint p = trip.get(Math.toIntExact(index));
                expected.add(new LatLng(p.getLat(), p.getLng(), p.getSpeed()));
            }
            ArrayList<LatLng> joined = new ArrayList<>(requests.get(0));
            for (int r = 1; r < requests.size(); r++) {
                ArrayList<LatLng> request = requests.get(r);
                assertTrue(request.size() <= 10);
                assertEquals(joined.get(joined.size() - 1), request.get(0));
                joined.addAll(request.subList(1, request.size()));
            }
            // At most 7 requests of 10: 64 points.
            assertEquals(Math.min(expected.size(), 64), joined.size());
            assertEquals(expected.subList(0, joined.size()), joined);
        }
    }

    @Test
    void noRequestsWhenTheMaximumIsZero() {
        TripDirectionSettings.setMaxRequestCount(0);
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(Trips.straightDrive(50));
            assertEquals(new ArrayList<>(), facade.getImportantPoints());
        }
    }

    @Test
    void failuresAreRecordedAndReadable() {
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(Trips.straightDrive(50));
            // Turn scores must number one fewer than the important points.
            ArrayList<Long> dropped =
                    facade.refinePointsWithTurnFilter(listOf(1L), listOf(0.5, 0.5, 0.5));
            assertEquals(new ArrayList<>(), dropped);
            assertTrue(facade.hasError());
            assertFalse(facade.getErrorMessage().isEmpty());
            // An empty distance list is a failure of its own.
            facade.getPointsOfSuspectedDistances(new ArrayList<>());
            assertTrue(facade.hasError());
        }
    }

    /**
     * 30 fixes a second along a parallel at 15 m/s, fixes 10 to 13 thrown 70 m north: with burst
     * cleaning on they are dropped, never important, and reported by their trip positions.
     */
    @Test
    void cleaningDropsABurstAndTheFacadeKeepsTheCallersIndices() {
        double metresPerDegreeLat = 6_371_000 * Math.PI / 180;
        double metresPerDegreeLng = metresPerDegreeLat * Math.cos(Math.toRadians(45.0));
        ArrayList<RoadEventPoint> trip = new ArrayList<>();
        for (int i = 0; i < 30; i++) {
            double north = i >= 10 && i <= 13 ? 70.0 : 0.0;
            trip.add(new RoadEventPoint(45.0 + north / metresPerDegreeLat,
                    10.0 + 15.0 * i / metresPerDegreeLng, Trips.LATE_2023_MS + 1000L * i, 15.0,
                    PointType.GPS_FIX));
        }
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            assertEquals(new ArrayList<>(), facade.getDroppedPointIndices());
            assertEquals(30, facade.getImportantPointIndices().size());

            TripDirectionSettings.setBurstCleaning(true);
            facade.setRoadEventPoints(trip);
            assertEquals(listOf(10L, 11L, 12L, 13L), facade.getDroppedPointIndices());
            ArrayList<Long> important = facade.getImportantPointIndices();
            assertEquals(26, important.size());
            for (long i = 0; i < 30; i++) {
                assertEquals(i < 10 || i > 13, important.contains(i), "index " + i);
            }
            assertEquals(trip, facade.getRoadEventPoints());
        }
    }

    @Test
    void twoGetsGiveTwoIndependentFacades() {
        try (ListImportantPointsInterface first = ListImportantPointsInterface.get();
                ListImportantPointsInterface second = ListImportantPointsInterface.get()) {
            assertNotSame(first, second);
            first.setRoadEventPoints(Trips.straightDrive(20));
            assertEquals(20, first.getRoadEventPoints().size());
            assertEquals(0, second.getRoadEventPoints().size());
        }
    }
}

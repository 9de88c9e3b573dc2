package com.razazozovu.postprocess.gen;

import static com.razazozovu.postprocess.gen.Trips.NEW_YORK_LAT;
import static com.razazozovu.postprocess.gen.Trips.NEW_YORK_LNG;
import static com.razazozovu.postprocess.gen.Trips.PRAIRIE_LAT;
import static com.razazozovu.postprocess.gen.Trips.PRAIRIE_LNG;
import static com.razazozovu.postprocess.gen.Trips.fixesAt;
import static com.razazozovu.postprocess.gen.Trips.listOf;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/** The classifier through its Java proxy. */
class TransportationClassifierTest {

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    @AfterEach
    void restoreSettings() {
        SettingsTest.restoreDefaults();
    }

    private static ArrayList<TransportationResult> classify(
            ArrayList<RoadEventPoint> points, int expected, TransportationType carried) {
        try (TransportationClassifierInterface classifier = TransportationClassifierInterface.get()) {
            return classifier.classify(points, new TransportationParams(expected, carried));
        }
    }

    @Test
    void reportsSubwayPlaneAndMotionActivity() {
        // Ten fixes at New York, one fewer than expected: subway at full scale (0.8),
        // plane only by the partial fixes (0.4 * 0.8).
        assertEquals(
                listOf(new TransportationResult(TransportationType.SUBWAY, 0.8),
                        new TransportationResult(TransportationType.PLANE, 0.32000000000000006),
                        new TransportationResult(TransportationType.UNKNOWN, 1.0)),
                classify(fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10, 10.0), 11,
                        TransportationType.ACTIVITY_2));
    }

    @Test
    void emptyTripGivesZeroConfidences() {
        assertEquals(
                listOf(new TransportationResult(TransportationType.SUBWAY, 0.0),
                        new TransportationResult(TransportationType.PLANE, 0.0),
                        new TransportationResult(TransportationType.UNKNOWN, 1.0)),
                classify(new ArrayList<>(), 10, TransportationType.UNKNOWN));
    }

    @Test
    void echoesTheMotionActivitySettingWhateverItIs() {
        for (TransportationType activity : TransportationType.values()) {
            ZudediZaradSettings.setMotionActivity(activity);
            ArrayList<TransportationResult> results =
                    classify(fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 4, 80.0), 4, TransportationType.PLANE);
            assertEquals(new TransportationResult(activity, 1.0), results.get(2));
        }
    }

    @Test
    void twoGetsGiveTwoProxies() {
        try (TransportationClassifierInterface first = TransportationClassifierInterface.get();
                TransportationClassifierInterface second = TransportationClassifierInterface.get()) {
            assertNotSame(first, second);
        }
    }

    @Test
    void eightThreadsClassifyAtOnceWithTheSingleThreadedAnswers() throws Exception {
        // Each thread runs its own mix of trips on one shared classifier and on its own.
        List<ArrayList<RoadEventPoint>> trips = new ArrayList<>();
        trips.add(fixesAt(NEW_YORK_LAT, NEW_YORK_LNG, 10, 10.0));
        trips.add(fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 12, 90.0));
        trips.add(fixesAt(PRAIRIE_LAT, PRAIRIE_LNG, 3, 90.0));
        trips.add(Trips.straightDrive(200));
        List<ArrayList<TransportationResult>> expected = new ArrayList<>();
        for (ArrayList<RoadEventPoint> trip : trips) {
            expected.add(classify(trip, 11, TransportationType.UNKNOWN));
        }

        ExecutorService pool = Executors.newFixedThreadPool(8);
        try (TransportationClassifierInterface shared = TransportationClassifierInterface.get()) {
            List<Future<Integer>> results = new ArrayList<>();
            for (int thread = 0; thread < 8; thread++) {
                final int offset = thread;
                Callable<Integer> work = () -> {
                    int checked = 0;
                    for (int round = 0; round < 300; round++) {
                        int which = (round + offset) % trips.size();
                        TransportationParams params =
                                new TransportationParams(11, TransportationType.UNKNOWN);
                        assertEquals(expected.get(which), shared.classify(trips.get(which), params));
                        if (round % 10 == 0) {
                            assertEquals(expected.get(which),
                                    classify(trips.get(which), 11, TransportationType.UNKNOWN));
                        }
                        checked++;
                    }
                    return checked;
                };
                results.add(pool.submit(work));
            }
            for (Future<Integer> result : results) {
                assertEquals(300, result.get());
            }
        } finally {
            pool.shutdown();
        }
    }
}

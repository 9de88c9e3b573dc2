package com.razazozovu.postprocess.gen;

import static com.razazozovu.postprocess.gen.Trips.listOf;
import static org.junit.jupiter.api.Assertions.assertDoesNotThrow;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.DynamicTest.dynamicTest;

import java.util.ArrayList;
import java.util.Map;
import java.util.Random;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterAll;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;
import org.junit.jupiter.api.function.Executable;

/**
 * What an application can get wrong: closed and forged proxies, nulls anywhere, lists that
 * throw or hold the wrong elements. Each ends in a Java exception and the process goes on.
 */
class HostileInputTest {
    private static final RoadEventPoint UNTYPED_POINT = new RoadEventPoint(1.0, 2.0, 3L, 4.0, null);
    private static final TransportationParams PARAMS =
            new TransportationParams(5, TransportationType.UNKNOWN);

    private static ListImportantPointsInterface facade;
    private static TransportationClassifierInterface classifier;
    private static TripScoreInterface score;

    @BeforeAll
    static void openProxies() {
        NativeLibrary.load();
        facade = ListImportantPointsInterface.get();
        classifier = TransportationClassifierInterface.get();
        score = TripScoreInterface.get();
    }

    @AfterAll
    static void closeProxies() {
        facade.close();
        classifier.close();
        score.close();
    }

    /** Every method of every service on proxies whose handle is unusable. */
    @TestFactory
    Stream<DynamicTest> unusableHandlesThrowIllegalStateException() {
        ListImportantPointsInterface closedFacade = ListImportantPointsInterface.get();
        closedFacade.close();
        TransportationClassifierInterface closedClassifier = TransportationClassifierInterface.get();
        closedClassifier.close();
        TripScoreInterface closedScore = TripScoreInterface.get();
        closedScore.close();
        long random = new Random(20240607L).nextLong() | (1L << 62);
        // A live handle, but of another service.
        long scoreHandle = Proxies.nativeRef(score);
        long facadeHandle = Proxies.nativeRef(facade);

        Stream.Builder<DynamicTest> tests = Stream.builder();
        addAll(tests, "closed", closedFacade, Proxies.facadeCalls());
        addAll(tests, "closed", closedClassifier, Proxies.classifierCalls());
        addAll(tests, "closed", closedScore, Proxies.scoreCalls());
        for (long ref : new long[] {0L, -1L, random, Long.MIN_VALUE}) {
            String what = "nativeRef " + ref;
            addAll(tests, what, new ListImportantPointsInterface.CppProxy(ref), Proxies.facadeCalls());
            addAll(tests, what, new TransportationClassifierInterface.CppProxy(ref),
                    Proxies.classifierCalls());
            addAll(tests, what, new TripScoreInterface.CppProxy(ref), Proxies.scoreCalls());
        }
        addAll(tests, "score handle", new ListImportantPointsInterface.CppProxy(scoreHandle),
                Proxies.facadeCalls());
        addAll(tests, "facade handle", new TransportationClassifierInterface.CppProxy(facadeHandle),
                Proxies.classifierCalls());
        addAll(tests, "facade handle", new TripScoreInterface.CppProxy(facadeHandle),
                Proxies.scoreCalls());
        return tests.build();
    }

    private static <P> void addAll(Stream.Builder<DynamicTest> tests, String what, P proxy,
            Map<String, Consumer<P>> calls) {
        calls.forEach((name, call) -> tests.add(dynamicTest(what + ": " + name,
                () -> assertThrows(IllegalStateException.class, () -> call.accept(proxy)))));
    }

    @Test
    void forgedProxiesFreeNothingThatIsNotTheirs() {
        // Closing proxies forged with another service's handle or with junk leaves the real
        // proxies working.
        new ListImportantPointsInterface.CppProxy(Proxies.nativeRef(score)).close();
        new TripScoreInterface.CppProxy(Proxies.nativeRef(facade)).close();
        new TransportationClassifierInterface.CppProxy(0L).close();
        assertDoesNotThrow(score::getLatestScoreMsg);
        assertDoesNotThrow(facade::getRoadEventPoints);
        assertDoesNotThrow(() -> classifier.classify(new ArrayList<>(), PARAMS));
    }

    /** A null or unusable argument in every position, each with the exception it gives. */
    @TestFactory
    Stream<DynamicTest> nullsAndBadElementsAreRefusedBeforeAnythingRuns() {
        ArrayList<RoadEventPoint> trip = Trips.straightDrive(8);
        ArrayList<Long> distances = listOf(100L, 200L);
        ArrayList<Double> scores = listOf(1.0, 2.0);
        ArrayList<RoadEventPoint> nullPoint = listOf(trip.get(0), null);
        ArrayList<RoadEventPoint> untypedPoint = listOf(trip.get(0), UNTYPED_POINT);
        ArrayList<Long> nullDistance = listOf(100L, null);
        ArrayList<Double> nullScore = listOf(null, 2.0);
        @SuppressWarnings({"unchecked", "rawtypes"})
        ArrayList<RoadEventPoint> textPoint = (ArrayList) listOf("not a point");
        @SuppressWarnings({"unchecked", "rawtypes"})
        ArrayList<Long> intDistance = (ArrayList) listOf(100L, 7);
        @SuppressWarnings({"unchecked", "rawtypes"})
        ArrayList<Double> longScore = (ArrayList) listOf(9L);

        return Stream.of(
                refused("setRoadEventPoints(null)", NullPointerException.class,
                        () -> facade.setRoadEventPoints(null)),
                refused("setRoadEventPoints([p, null])", NullPointerException.class,
                        () -> facade.setRoadEventPoints(nullPoint)),
                refused("setRoadEventPoints([p, untyped])", Error.class,
                        () -> facade.setRoadEventPoints(untypedPoint)),
                refused("setRoadEventPoints([text])", ClassCastException.class,
                        () -> facade.setRoadEventPoints(textPoint)),
                refused("refinePointsWithTurnFilter(null, s)", NullPointerException.class,
                        () -> facade.refinePointsWithTurnFilter(null, scores)),
                refused("refinePointsWithTurnFilter(d, null)", NullPointerException.class,
                        () -> facade.refinePointsWithTurnFilter(distances, null)),
                refused("refinePointsWithTurnFilter([d, null], s)", NullPointerException.class,
                        () -> facade.refinePointsWithTurnFilter(nullDistance, scores)),
                refused("refinePointsWithTurnFilter(d, [null, s])", NullPointerException.class,
                        () -> facade.refinePointsWithTurnFilter(distances, nullScore)),
                refused("refinePointsWithTurnFilter([d, Integer], s)", ClassCastException.class,
                        () -> facade.refinePointsWithTurnFilter(intDistance, scores)),
                refused("refinePointsWithTurnFilter(d, [Long])", ClassCastException.class,
                        () -> facade.refinePointsWithTurnFilter(distances, longScore)),
                refused("getPointsOfSuspectedDistances(null)", NullPointerException.class,
                        () -> facade.getPointsOfSuspectedDistances(null)),
                refused("getPointsOfSuspectedDistances([d, null])", NullPointerException.class,
                        () -> facade.getPointsOfSuspectedDistances(nullDistance)),
                refused("refineRoadEventPoints(null)", NullPointerException.class,
                        () -> facade.refineRoadEventPoints(null)),
                refused("refineRoadEventPoints([d, null])", NullPointerException.class,
                        () -> facade.refineRoadEventPoints(nullDistance)),
                refused("classify(null, params)", NullPointerException.class,
                        () -> classifier.classify(null, PARAMS)),
                refused("classify(trip, null)", NullPointerException.class,
                        () -> classifier.classify(trip, null)),
                refused("classify([p, null], params)", NullPointerException.class,
                        () -> classifier.classify(nullPoint, PARAMS)),
                refused("classify([p, untyped], params)", Error.class,
                        () -> classifier.classify(untypedPoint, PARAMS)),
                refused("classify(trip, untyped params)", Error.class,
                        () -> classifier.classify(trip, new TransportationParams(5, null))),
                refused("setMotionActivity(null)", Error.class,
                        () -> ZudediZaradSettings.setMotionActivity(null)));
    }

    /**
     * The expected exception, of exactly that class, and the facade's state untouched: a
     * refused call never reaches the native operation.
     */
    private static DynamicTest refused(String call, Class<? extends Throwable> expected,
            Executable body) {
        return dynamicTest(call, () -> {
            ArrayList<RoadEventPoint> before = Trips.straightDrive(3);
            facade.setRoadEventPoints(before);
            Throwable thrown = assertThrows(expected, body);
            assertEquals(expected, thrown.getClass());
            assertEquals(before, facade.getRoadEventPoints());
            assertEquals(TransportationType.UNKNOWN, ZudediZaradSettings.getMotionActivity());
        });
    }

    /**
     * A bad element of a plain ArrayList, in the first run of 4096 points copied at once or in a
     * later one, is reported as it would be point by point, naming its position.
     */
    @TestFactory
    Stream<DynamicTest> badElementsOfLongListsAreReportedWherever() {
        Object[][] cases = {
            {0, null, NullPointerException.class, "points[0] is null"},
            {4095, "not a point", ClassCastException.class, "points[4095] is not a RoadEventPoint"},
            {4096, UNTYPED_POINT, Error.class, null},
            {8200, null, NullPointerException.class, "points[8200] is null"},
            {9999, 42L, ClassCastException.class, "points[9999] is not a RoadEventPoint"},
        };
        return Stream.of(cases).map(c -> dynamicTest("element " + c[0] + ": " + c[1], () -> {
            @SuppressWarnings({"unchecked", "rawtypes"})
            ArrayList<Object> trip = (ArrayList) Trips.straightDrive(10_000);
            trip.set((Integer) c[0], c[1]);
            @SuppressWarnings({"unchecked", "rawtypes"})
            ArrayList<RoadEventPoint> points = (ArrayList) trip;
            @SuppressWarnings("unchecked")
            Class<? extends Throwable> expected = (Class<? extends Throwable>) c[2];
            ArrayList<RoadEventPoint> before = Trips.straightDrive(3);
            facade.setRoadEventPoints(before);
            Throwable thrown = assertThrows(expected, () -> facade.setRoadEventPoints(points));
            assertEquals(expected, thrown.getClass());
            if (c[3] != null) assertEquals(c[3], thrown.getMessage());
            assertEquals(before, facade.getRoadEventPoints());
            assertEquals(expected,
                    assertThrows(expected, () -> classifier.classify(points, PARAMS)).getClass());
        }));
    }

    /** An ArrayList whose get fails on the element at failAt. */
    static final class ThrowingList<T> extends ArrayList<T> {
        private static final long serialVersionUID = 1L;
        final RuntimeException failure = new UnsupportedOperationException("get refused");
        private final int failAt;

        ThrowingList(ArrayList<T> elements, int failAt) {
            super(elements);
            this.failAt = failAt;
        }

        @Override
        public T get(int index) {
            if (index == failAt) throw failure;
            return super.get(index);
        }
    }

    @Test
    void aListWhoseGetThrowsPassesThatExceptionOn() {
        ArrayList<RoadEventPoint> before = Trips.straightDrive(4);
        facade.setRoadEventPoints(before);
        ThrowingList<RoadEventPoint> points = new ThrowingList<>(Trips.straightDrive(6), 3);
        assertSame(points.failure, assertThrows(RuntimeException.class,
                () -> facade.setRoadEventPoints(points)));
        assertEquals(before, facade.getRoadEventPoints());

        ThrowingList<Long> distances = new ThrowingList<>(listOf(1L, 2L), 0);
        assertSame(distances.failure, assertThrows(RuntimeException.class,
                () -> facade.refineRoadEventPoints(distances)));
        assertSame(points.failure, assertThrows(RuntimeException.class,
                () -> classifier.classify(points, PARAMS)));
    }

    @Test
    void aListReportingANegativeSizeIsEmpty() {
        ArrayList<RoadEventPoint> negative = new ArrayList<RoadEventPoint>(Trips.straightDrive(3)) {
            private static final long serialVersionUID = 1L;

            @Override
            public int size() {
                return -5;
            }
        };
        facade.setRoadEventPoints(negative);
        assertEquals(new ArrayList<>(), facade.getRoadEventPoints());
    }
}

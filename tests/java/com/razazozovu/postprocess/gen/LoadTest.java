package com.razazozovu.postprocess.gen;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;

/**
 * The library under load from eight threads, as an app that post-processes several trips at once
 * uses it: five threads each drive their own facade through the whole directions loop on
 * scenario trips (all facades measure with the one shared distance calculator), two classify the
 * same trips with one shared classifier, one gets and closes proxies of all three services.
 * Every answer must equal the one a single thread got for the same input beforehand, and the
 * resident size must stay flat once warmed up.
 *
 * <p>The run lasts razazozovu.loadSeconds seconds (system property, 30 by default), after a
 * warm-up of a sixth of that.
 */
@Tag("load")
class LoadTest {
    static final String SECONDS_PROPERTY = "razazozovu.loadSeconds";
    private static final int TRIP_COUNT = 12;
    private static final int FACADE_THREADS = 5;
    private static final int CLASSIFIER_THREADS = 2;
    // Growth of the resident size allowed over the run. Without a leak it moves by up to 10 MB
    // either way between the two measurements (allocator arenas of the eight threads, JIT code,
    // the sanitizer's allocator). A 30 s run does 13 000 directions loops or more and 2 300
    // proxy rounds or more (both figures under the sanitizers with other suites running), so it
    // fails once a leak exceeds about 2 kB per loop or 11 kB per proxy round; a facade leaked
    // with the longest trip keeps about 14 kB.
    private static final long TOLERANCE_KB = 24 * 1024;

    private static final List<ScenarioTrip> trips = new ArrayList<>();
    private static final List<String> expectedLoops = new ArrayList<>();
    private static final List<ArrayList<TransportationResult>> expectedClasses = new ArrayList<>();

    @BeforeAll
    static void computeTheSingleThreadedAnswers() {
        NativeLibrary.load();
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get();
                TransportationClassifierInterface classifier =
                        TransportationClassifierInterface.get()) {
            for (int seed = 1; seed <= TRIP_COUNT; seed++) {
                ScenarioTrip trip = new ScenarioTrip(seed);
                trips.add(trip);
                expectedLoops.add(directionsLoop(facade, trip));
                expectedClasses.add(classifier.classify(trip.recorded, paramsFor(trip)));
            }
        }
    }

    private static TransportationParams paramsFor(ScenarioTrip trip) {
        return new TransportationParams(trip.recorded.size() + trip.seed,
                trip.seed % 3 == 0 ? TransportationType.ACTIVITY_4 : TransportationType.UNKNOWN);
    }

    /**
     * The application's directions loop on one trip, with the trip's service answering; returns
     * everything the facade said, in order.
     */
    private static String directionsLoop(ListImportantPointsInterface facade, ScenarioTrip trip) {
        StringBuilder said = new StringBuilder();
        facade.setRoadEventPoints(trip.recorded);
        said.append("important ").append(facade.getImportantPointIndices());
        ArrayList<ArrayList<LatLng>> requests = facade.getImportantPoints();
        said.append("\nrequests ").append(trip.indicesOf(requests));
        ArrayList<ArrayList<LatLng>> bypasses =
                facade.getPointsOfSuspectedDistances(trip.legDistances(requests));
        said.append("\nbypasses ").append(trip.indicesOf(bypasses)).append(errorOf(facade));
        if (!bypasses.isEmpty()) {
            said.append("\nremoved by distance ")
                    .append(facade.refineRoadEventPoints(trip.legDistances(bypasses)))
                    .append(errorOf(facade));
        }
        ArrayList<ArrayList<LatLng>> refined = facade.getImportantPoints();
        said.append("\nrefined ").append(trip.indicesOf(refined));
        said.append("\nremoved by turns ")
                .append(facade.refinePointsWithTurnFilter(
                        trip.legDistances(refined), trip.turnScores(refined)))
                .append(errorOf(facade));
        said.append("\nfinal ").append(facade.getImportantPointIndices());
        said.append("\ntrip kept ").append(facade.getRoadEventPoints().equals(trip.recorded));
        return said.toString();
    }

    private static String errorOf(ListImportantPointsInterface facade) {
        return facade.hasError() ? " error: " + facade.getErrorMessage() : "";
    }

    @Test
    void theScenarioTripsGoThroughEveryStepOfTheLoop() {
        // Otherwise the load below would not measure with the shared calculator.
        long withBypasses = expectedLoops.stream().filter(s -> !s.contains("bypasses []")).count();
        long removingByDistance = expectedLoops.stream()
                .filter(s -> s.contains("removed by distance [") && !s.contains("distance []"))
                .count();
        long removingByTurns = expectedLoops.stream().filter(s -> !s.contains("turns []")).count();
        for (String loop : expectedLoops) {
            assertTrue(!loop.contains("error") && loop.endsWith("trip kept true"), loop);
        }
        System.out.printf("%d trips: %d with bypasses, %d removing points by distance, "
                + "%d by turns%n", TRIP_COUNT, withBypasses, removingByDistance, removingByTurns);
        assertTrue(withBypasses >= TRIP_COUNT / 2, withBypasses + " trips with bypasses");
        assertTrue(removingByDistance > 0 && removingByTurns > 0);
    }

    /** One of the eight threads: repeats its work until stopped, counting rounds. */
    private abstract static class Worker implements AutoCloseable {
        final String name;
        long rounds;

        Worker(String name) {
            this.name = name;
        }

        abstract void round();

        @Override
        public void close() {}
    }

    /** Its own facade through the directions loop of every trip, from its own first trip on. */
    private static final class FacadeWorker extends Worker {
        private final ListImportantPointsInterface facade = ListImportantPointsInterface.get();
        private final int first;

        FacadeWorker(int id) {
            super("facade " + id);
            first = id;
        }

        @Override
        void round() {
            int k = (int) ((first + rounds) % TRIP_COUNT);
            assertEquals(expectedLoops.get(k), directionsLoop(facade, trips.get(k)),
                    name + ", trip " + trips.get(k).seed);
        }

        @Override
        public void close() {
            facade.close();
        }
    }

    /** Classifies every trip with the classifier it shares with the other classifying thread. */
    private static final class ClassifierWorker extends Worker {
        private final TransportationClassifierInterface shared;
        private final int first;

        ClassifierWorker(int id, TransportationClassifierInterface shared) {
            super("classifier " + id);
            this.shared = shared;
            first = id;
        }

        @Override
        void round() {
            int k = (int) ((first + rounds) % TRIP_COUNT);
            ScenarioTrip trip = trips.get(k);
            assertEquals(expectedClasses.get(k), shared.classify(trip.recorded, paramsFor(trip)),
                    name + ", trip " + trip.seed);
        }
    }

    /** Gets a proxy of each service, uses it once, closes it and checks that it is closed. */
    private static final class ProxyWorker extends Worker {
        private final ScenarioTrip trip = longest();

        ProxyWorker() {
            super("proxies");
        }

        private static ScenarioTrip longest() {
            ScenarioTrip longest = trips.get(0);
            for (ScenarioTrip trip : trips) {
                if (trip.recorded.size() > longest.recorded.size()) longest = trip;
            }
            return longest;
        }

        @Override
        void round() {
            ListImportantPointsInterface facade = ListImportantPointsInterface.get();
            facade.setRoadEventPoints(trip.recorded);
            facade.close();
            assertThrows(IllegalStateException.class, facade::getImportantPointIndices);
            TransportationClassifierInterface classifier = TransportationClassifierInterface.get();
            classifier.close();
            assertThrows(IllegalStateException.class,
                    () -> classifier.classify(trip.recorded, paramsFor(trip)));
            // The score tracker is driven from this thread only.
            TripScoreInterface score = TripScoreInterface.get();
            score.getLatestScoreMsg();
            score.close();
            assertThrows(IllegalStateException.class, score::getLatestScoreMsg);
        }
    }

    /** Runs every worker on its own thread for the given time; fails with the first failure. */
    private static void runFor(List<Worker> workers, long millis) throws InterruptedException {
        AtomicBoolean stop = new AtomicBoolean(false);
        AtomicReference<Throwable> failure = new AtomicReference<>();
        List<Thread> threads = new ArrayList<>();
        for (Worker worker : workers) {
            threads.add(new Thread(() -> {
                try {
                    while (!stop.get()) {
                        worker.round();
                        worker.rounds++;
                    }
                } catch (Throwable t) {
                    failure.compareAndSet(null, t);
                    stop.set(true);
                }
            }, worker.name));
        }
        for (Thread thread : threads) {
            thread.start();
        }
        long end = System.nanoTime() + millis * 1_000_000L;
        while (!stop.get() && System.nanoTime() < end) {
            Thread.sleep(50);
        }
        stop.set(true);
        for (Thread thread : threads) {
            thread.join();
        }
        if (failure.get() != null) throw new AssertionError(failure.get());
    }

    private static long settledResidentKilobytes() {
        System.gc();
        System.runFinalization();
        return ResidentSize.kilobytes();
    }

    @Test
    void eightThreadsGetTheSingleThreadedAnswersAndTheResidentSizeStaysFlat() throws Exception {
        long millis = Math.round(
                1000 * Double.parseDouble(System.getProperty(SECONDS_PROPERTY, "30")));
        List<Worker> workers = new ArrayList<>();
        try (TransportationClassifierInterface shared = TransportationClassifierInterface.get()) {
            try {
                for (int id = 0; id < FACADE_THREADS; id++) {
                    workers.add(new FacadeWorker(id));
                }
                for (int id = 0; id < CLASSIFIER_THREADS; id++) {
                    workers.add(new ClassifierWorker(id, shared));
                }
                workers.add(new ProxyWorker());

                runFor(workers, millis / 6);  // warm-up: allocator arenas, JIT
                long warm = settledResidentKilobytes();
                long[] warmUpRounds = new long[workers.size()];
                for (int w = 0; w < workers.size(); w++) {
                    warmUpRounds[w] = workers.get(w).rounds;
                }
                runFor(workers, millis);
                long end = settledResidentKilobytes();

                System.out.printf("load: %d ms on 8 threads%n", millis);
                for (int w = 0; w < workers.size(); w++) {
                    System.out.printf("  %-12s %8d rounds%n", workers.get(w).name,
                            workers.get(w).rounds - warmUpRounds[w]);
                }
                System.out.printf("  resident size after warm-up %d kB, at the end %d kB%n", warm,
                        end);
                assertTrue(end - warm < TOLERANCE_KB, "grew by " + (end - warm) + " kB");
            } finally {
                for (Worker worker : workers) {
                    worker.close();
                }
            }
        }
    }
}

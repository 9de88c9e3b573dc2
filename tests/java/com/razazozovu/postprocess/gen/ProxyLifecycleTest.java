package com.razazozovu.postprocess.gen;

import static org.junit.jupiter.api.Assertions.assertDoesNotThrow;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/** Making, using and freeing proxies, also from several threads. */
class ProxyLifecycleTest {

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    @Test
    void closeIsIdempotent() {
        ListImportantPointsInterface facade = ListImportantPointsInterface.get();
        facade.close();
        assertDoesNotThrow(facade::close);
        assertThrows(IllegalStateException.class, facade::hasError);
    }

    @Test
    void aGetAfterACloseGivesANewWorkingProxy() {
        // The allocator tends to put the new facade where the closed one was.
        for (int round = 0; round < 100; round++) {
            ListImportantPointsInterface closed = ListImportantPointsInterface.get();
            closed.setRoadEventPoints(Trips.straightDrive(10));
            closed.close();
            try (ListImportantPointsInterface fresh = ListImportantPointsInterface.get()) {
                assertNotSame(closed, fresh);
                assertEquals(0, fresh.getRoadEventPoints().size());
                assertThrows(IllegalStateException.class, closed::getRoadEventPoints);
            }
        }
    }

    @Test
    void closingFromEightThreadsAtOnceFreesOnlyThatProxy() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(8);
        try (TripScoreInterface bystander = TripScoreInterface.get()) {
            for (int round = 0; round < 200; round++) {
                TripScoreInterface proxy = TripScoreInterface.get();
                Proxies.closeFromThreadsAtOnce(pool, proxy);
                assertThrows(IllegalStateException.class, proxy::getLatestScoreMsg);
                bystander.getLatestScoreMsg();
            }
        } finally {
            pool.shutdown();
        }
    }

    @Test
    void closingWhileAnotherThreadCallsNeverCrashes() throws Exception {
        // The running call keeps the classifier alive; later calls see a closed proxy.
        ArrayList<RoadEventPoint> trip = Trips.straightDrive(2000);
        TransportationParams params = new TransportationParams(2000, TransportationType.UNKNOWN);
        for (int round = 0; round < 20; round++) {
            TransportationClassifierInterface classifier = TransportationClassifierInterface.get();
            AtomicBoolean closed = new AtomicBoolean(false);
            AtomicReference<Throwable> failure = new AtomicReference<>();
            Thread caller = new Thread(() -> {
                try {
                    while (true) {
                        boolean wasClosed = closed.get();
                        assertEquals(3, classifier.classify(trip, params).size());
                        assertTrue(!wasClosed, "a call after close() returned normally");
                    }
                } catch (IllegalStateException expected) {
                    // closed
                } catch (Throwable unexpected) {
                    failure.set(unexpected);
                }
            });
            caller.start();
            Thread.yield();
            classifier.close();
            closed.set(true);
            caller.join();
            if (failure.get() != null) throw new AssertionError(failure.get());
        }
    }

    @Test
    void hundredThousandGetCloseCyclesKeepTheResidentSizeFlat() {
        ArrayList<RoadEventPoint> trip = Trips.straightDrive(60);
        Runnable cycles = () -> {
            for (int i = 0; i < 10_000; i++) {
                try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
                    facade.setRoadEventPoints(trip);
                }
                TransportationClassifierInterface.get().close();
                TripScoreInterface.get().close();
            }
        };
        cycles.run();  // warm-up: allocator pools, JIT
        System.gc();
        long before = ResidentSize.kilobytes();
        for (int tenThousands = 0; tenThousands < 10; tenThousands++) {
            cycles.run();
        }
        System.gc();
        long after = ResidentSize.kilobytes();
        System.out.printf("resident size before %d kB, after 100000 get/close cycles %d kB%n",
                before, after);
        // A leaked facade with its 60-point trip would be several kB per cycle (hundreds of MB).
        assertTrue(after - before < 16 * 1024, "grew by " + (after - before) + " kB");
    }
}

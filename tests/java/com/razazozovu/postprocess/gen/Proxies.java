package com.razazozovu.postprocess.gen;

import java.lang.reflect.Field;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Future;
import java.util.function.Consumer;

/** Every method of each service proxy, called with valid arguments, and proxy internals. */
final class Proxies {
    private Proxies() {}

    static Map<String, Consumer<ListImportantPointsInterface>> facadeCalls() {
        Map<String, Consumer<ListImportantPointsInterface>> calls = new LinkedHashMap<>();
        calls.put("setRoadEventPoints", f -> f.setRoadEventPoints(Trips.straightDrive(5)));
        calls.put("getRoadEventPoints", ListImportantPointsInterface::getRoadEventPoints);
        calls.put("getImportantPoints", ListImportantPointsInterface::getImportantPoints);
        calls.put("refinePointsWithTurnFilter",
                f -> f.refinePointsWithTurnFilter(Trips.listOf(1L), Trips.listOf(1.0)));
        calls.put("getPointsOfSuspectedDistances",
                f -> f.getPointsOfSuspectedDistances(Trips.listOf(1L)));
        calls.put("refineRoadEventPoints", f -> f.refineRoadEventPoints(Trips.listOf(1L)));
        calls.put("getImportantPointIndices", ListImportantPointsInterface::getImportantPointIndices);
        calls.put("hasError", ListImportantPointsInterface::hasError);
        calls.put("getErrorMessage", ListImportantPointsInterface::getErrorMessage);
        calls.put("getDroppedPointIndices", ListImportantPointsInterface::getDroppedPointIndices);
        return calls;
    }

    static Map<String, Consumer<TransportationClassifierInterface>> classifierCalls() {
        Map<String, Consumer<TransportationClassifierInterface>> calls = new LinkedHashMap<>();
        calls.put("classify", c -> c.classify(Trips.straightDrive(5),
                new TransportationParams(5, TransportationType.UNKNOWN)));
        return calls;
    }

    static Map<String, Consumer<TripScoreInterface>> scoreCalls() {
        Map<String, Consumer<TripScoreInterface>> calls = new LinkedHashMap<>();
        calls.put("reset", s -> s.reset(1L, 2.0, 3.0));
        calls.put("init", TripScoreInterface::init);
        calls.put("calcScore", s -> s.calcScore(4L, 5L, 6.0, 7.0));
        calls.put("getLatestScoreMsg", TripScoreInterface::getLatestScoreMsg);
        return calls;
    }

    /** The handle a proxy passes to its native methods. */
    static long nativeRef(Object proxy) {
        try {
            Field field = proxy.getClass().getDeclaredField("nativeRef");
            field.setAccessible(true);
            return field.getLong(proxy);
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }

    /**
     * Closes proxy from every thread of pool at the same moment (one task per thread of a fixed
     * pool of eight) and waits for all of them; a close that threw rethrows here.
     */
    static void closeFromThreadsAtOnce(ExecutorService pool, AutoCloseable proxy)
            throws Exception {
        CountDownLatch start = new CountDownLatch(1);
        List<Future<?>> closes = new ArrayList<>();
        for (int thread = 0; thread < 8; thread++) {
            closes.add(pool.submit(() -> {
                start.await();
                proxy.close();
                return null;
            }));
        }
        start.countDown();
        for (Future<?> close : closes) {
            close.get();
        }
    }
}

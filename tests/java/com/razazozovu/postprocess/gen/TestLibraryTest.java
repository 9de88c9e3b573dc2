package com.razazozovu.postprocess.gen;

import static com.razazozovu.postprocess.gen.Trips.listOf;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.DynamicTest.dynamicTest;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;
import org.junit.jupiter.api.function.Executable;

/** Binding paths beyond the public methods, through the test-only JNI library. */
@Tag("testlib")
class TestLibraryTest {

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    @AfterEach
    void restoreSettings() {
        SettingsTest.restoreDefaults();
    }

    private static byte[] bytes(int... values) {
        byte[] bytes = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            bytes[i] = (byte) values[i];
        }
        return bytes;
    }

    private static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    @Test
    void aNativeExceptionBecomesRuntimeExceptionWithItsMessage() {
        RuntimeException e = assertThrows(RuntimeException.class,
                () -> BindingTestNatives.throwRuntimeError(utf8("leg 3: no route \u00e9\ud83d\ude00")));
        assertEquals(RuntimeException.class, e.getClass());
        assertEquals("leg 3: no route \u00e9\ud83d\ude00", e.getMessage());
    }

    @Test
    void aMessageIsCutAtItsFirstNul() {
        RuntimeException e = assertThrows(RuntimeException.class,
                () -> BindingTestNatives.throwRuntimeError(bytes('b', 'a', 'd', 0, 'x')));
        assertEquals("bad", e.getMessage());
    }

    @Test
    void aMessageThatIsNotUtf8StillReachesJava() {
        // Handing these bytes to the VM's modified-UTF-8 decoder would abort under -Xcheck:jni.
        RuntimeException e = assertThrows(RuntimeException.class,
                () -> BindingTestNatives.throwRuntimeError(bytes('a', 0xC0, 0x80, 0xFF, 'z')));
        assertEquals("a\ufffd\ufffd\ufffdz", e.getMessage());
    }

    /**
     * Decoding cases. Each ill-formed part becomes one U+FFFD as Unicode recommends, which is
     * also what Java's decoder does, except for encoded surrogates, which Java replaces as a
     * whole.
     */
    @TestFactory
    Stream<DynamicTest> utf8DecodesLikeJava() {
        Object[][] cases = {
            {"empty", bytes(), ""},
            {"ascii", bytes('a', 'b', 'c'), "abc"},
            {"cut at NUL", bytes('a', 0, 'b'), "a"},
            {"two-byte", bytes(0xC3, 0xA9), "\u00e9"},
            {"three-byte", bytes(0xE2, 0x82, 0xAC), "\u20ac"},
            {"four-byte as surrogate pair", bytes(0xF0, 0x9F, 0x98, 0x80), "\ud83d\ude00"},
            {"modified-UTF-8 NUL is overlong", bytes(0xC0, 0x80), "\ufffd\ufffd"},
            {"overlong three-byte", bytes(0xE0, 0x80, 0xAF), "\ufffd\ufffd\ufffd"},
            {"encoded surrogate", bytes(0xED, 0xA0, 0x80), "\ufffd\ufffd\ufffd", "unlike Java"},
            {"above U+10FFFF", bytes(0xF4, 0x90, 0x80, 0x80), "\ufffd\ufffd\ufffd\ufffd"},
            {"cut short", bytes(0xE2, 0x82, 'x'), "\ufffdx"},
            {"cut short at the end", bytes('x', 0xF0, 0x9F, 0x98), "x\ufffd"},
            {"stray continuation", bytes(0x80, 'y'), "\ufffdy"},
            {"invalid lead", bytes(0xFF, 0xF5), "\ufffd\ufffd"},
        };
        List<DynamicTest> tests = new ArrayList<>();
        for (Object[] c : cases) {
            byte[] input = (byte[]) c[1];
            String expected = (String) c[2];
            boolean likeJava = c.length == 3;
            tests.add(dynamicTest((String) c[0], () -> {
                assertEquals(expected, BindingTestNatives.stringFromUtf8(input));
                if (likeJava) {
                    String java = new String(input, StandardCharsets.UTF_8);
                    int nul = java.indexOf('\0');
                    assertEquals(nul < 0 ? java : java.substring(0, nul), expected);
                }
            }));
        }
        return tests.stream();
    }

    @Test
    void aThrowingFacadeGivesRuntimeExceptionsAndItsErrorMessageCutAtNul() {
        byte[] message = bytes('n', 'o', ' ', 'r', 'o', 'u', 't', 'e', 0, 'x');
        try (ListImportantPointsInterface facade = BindingTestNatives.failingFacade(message)) {
            assertEquals("no route", facade.getErrorMessage());
            for (Executable call : new Executable[] {
                    () -> facade.setRoadEventPoints(Trips.straightDrive(3)),
                    facade::getRoadEventPoints, facade::getImportantPoints,
                    () -> facade.refinePointsWithTurnFilter(listOf(1L), listOf(1.0)),
                    () -> facade.getPointsOfSuspectedDistances(listOf(1L)),
                    () -> facade.refineRoadEventPoints(listOf(1L)),
                    facade::getImportantPointIndices, facade::hasError,
                    facade::getDroppedPointIndices}) {
                RuntimeException e = assertThrows(RuntimeException.class, call);
                assertEquals(RuntimeException.class, e.getClass());
                assertEquals("no route", e.getMessage());
            }
        }
    }

    @Test
    void unusedRecordDirectionsRoundTripExactly() {
        ScoreRec score = new ScoreRec(-1, 100, Integer.MIN_VALUE, Integer.MAX_VALUE,
                Long.MIN_VALUE, -90.0, 180.0, (1L << 33) + 1, -(1L << 35), Double.NaN, -0.0);
        assertEquals(score, BindingTestNatives.roundTripScoreRec(score));
        LatLng latLng = new LatLng(40.712777, -74.005833, 33.3);
        assertEquals(latLng, BindingTestNatives.roundTripLatLng(latLng));
        for (TransportationType type : TransportationType.values()) {
            TransportationParams params = new TransportationParams(-7, type);
            assertEquals(params, BindingTestNatives.roundTripTransportationParams(params));
            TransportationResult result = new TransportationResult(type, 0.48);
            assertSame(type,
                    BindingTestNatives.roundTripTransportationResult(result).getType());
        }
        ArrayList<Double> doubles = listOf(0.5, -1e300, Double.NaN, Double.NEGATIVE_INFINITY);
        assertEquals(doubles, BindingTestNatives.roundTripDoubles(doubles));
        assertEquals(new ArrayList<>(), BindingTestNatives.roundTripDoubles(new ArrayList<>()));
        assertThrows(Error.class, () -> BindingTestNatives.roundTripTransportationResult(
                new TransportationResult(null, 1.0)));
    }

    @Test
    void nativeEnumValuesMapByOrdinalAndOthersAreOutOfBounds() {
        for (TransportationType type : TransportationType.values()) {
            assertSame(type, BindingTestNatives.transportationTypeOf(type.ordinal()));
        }
        assertThrows(ArrayIndexOutOfBoundsException.class,
                () -> BindingTestNatives.transportationTypeOf(8));
        assertThrows(ArrayIndexOutOfBoundsException.class,
                () -> BindingTestNatives.transportationTypeOf(-1));
    }

    @Test
    void anyNonzeroBooleanByteIsTrue() {
        assertFalse(BindingTestNatives.setDebugModeWithByte(0));
        for (int value : new int[] {1, 2, 0x7F, 0x80, 0xFF}) {
            assertTrue(BindingTestNatives.setDebugModeWithByte(value), "byte " + value);
        }
    }

    @Test
    void theSameObjectGivesTheSameProxyUntilItIsClosed() {
        TripScoreInterface first = BindingTestNatives.sharedScore();
        assertSame(first, BindingTestNatives.sharedScore());
        first.close();
        // The object lives on at its address; the closed proxy must not come back.
        TripScoreInterface second = BindingTestNatives.sharedScore();
        assertNotSame(first, second);
        second.getLatestScoreMsg();
        assertThrows(IllegalStateException.class, first::getLatestScoreMsg);
        second.close();
    }

    /** Collects garbage until the live handles fall to target; false if they never do. */
    private static boolean collectUntilLiveHandles(long target) throws InterruptedException {
        for (int attempt = 0; attempt < 200; attempt++) {
            if (BindingTestNatives.liveHandles() <= target) return true;
            System.gc();
            System.runFinalization();
            Thread.sleep(10);
        }
        return BindingTestNatives.liveHandles() <= target;
    }

    @Test
    void forgottenProxiesAreFreedByTheSafetyNet() throws InterruptedException {
        long baseline = BindingTestNatives.liveHandles();
        for (int i = 0; i < 1000; i++) {
            ListImportantPointsInterface.get().setRoadEventPoints(Trips.straightDrive(5));
            TransportationClassifierInterface.get();
            TripScoreInterface.get();
        }
        assertTrue(BindingTestNatives.liveHandles() >= baseline);
        assertTrue(collectUntilLiveHandles(baseline), "live " + BindingTestNatives.liveHandles());
    }

    @Test
    void closeRacingCloseAndTheSafetyNetFreesEachHandleOnce() throws Exception {
        long baseline = BindingTestNatives.liveHandles();
        ExecutorService pool = Executors.newFixedThreadPool(8);
        try (TripScoreInterface bystander = TripScoreInterface.get()) {
            for (int round = 0; round < 100; round++) {
                TripScoreInterface proxy = TripScoreInterface.get();
                Proxies.closeFromThreadsAtOnce(pool, proxy);
                assertEquals(baseline + 1, BindingTestNatives.liveHandles());
            }
            // Now the closed proxies meet the safety net too.
            assertTrue(collectUntilLiveHandles(baseline + 1));
            bystander.getLatestScoreMsg();
        } finally {
            pool.shutdown();
        }
        assertEquals(baseline, BindingTestNatives.liveHandles());
    }

    @Test
    void hundredThousandGetCloseCyclesLeaveNoHandle() {
        long baseline = BindingTestNatives.liveHandles();
        for (int i = 0; i < 100_000; i++) {
            ListImportantPointsInterface.get().close();
            TransportationClassifierInterface.get().close();
            TripScoreInterface.get().close();
        }
        assertEquals(baseline, BindingTestNatives.liveHandles());
    }

    @Test
    void jniOnLoadReturnsVersion16() {
        assertEquals(0x00010006, BindingTestNatives.onLoad());
    }

    @Test
    void afterAFailedLoadEveryEntryThrowsUntilALoadSucceeds() {
        ListImportantPointsInterface facade = ListImportantPointsInterface.get();
        TripScoreInterface score = TripScoreInterface.get();
        try {
            assertThrows(NoClassDefFoundError.class,
                    () -> BindingTestNatives.loadFromPackage("com/razazozovu/missing"));
            List<Executable> entries = new ArrayList<>();
            entries.add(ListImportantPointsInterface::get);
            entries.add(TransportationClassifierInterface::get);
            entries.add(TripScoreInterface::get);
            entries.add(TripDirectionSettings::getMinSpeed);
            entries.add(() -> TripDirectionSettings.setDebugMode(true));
            entries.add(ZudediZaradSettings::getMotionActivity);
            entries.add(() -> ZudediZaradSettings.setSubwayDistanceThreshold(1L));
            for (Consumer<ListImportantPointsInterface> call : Proxies.facadeCalls().values()) {
                entries.add(() -> call.accept(facade));
            }
            for (Consumer<TripScoreInterface> call : Proxies.scoreCalls().values()) {
                entries.add(() -> call.accept(score));
            }
            for (Executable entry : entries) {
                assertThrows(IllegalStateException.class, entry);
            }
        } finally {
            assertEquals(0x00010006, BindingTestNatives.onLoad());
        }
        // Usable again; the proxies made before still work.
        assertEquals(new ArrayList<>(), facade.getRoadEventPoints());
        facade.close();
        score.close();
        assertEquals(1.0, TripDirectionSettings.getMinSpeed());
    }
}

package com.razazozovu.postprocess.gen;

import static org.junit.jupiter.api.Assertions.assertDoesNotThrow;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Supplier;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

/** Every settings accessor from Java: defaults, round trips of edge values, null rejected. */
class SettingsTest {

    /** One setting: its accessors, its default and values that must come back unchanged. */
    static final class Setting {
        final String name;
        final Supplier<Object> getter;
        final Consumer<Object> setter;
        final Object defaultValue;
        final List<Object> samples;

        @SuppressWarnings("unchecked")
        <T> Setting(String name, Supplier<T> getter, Consumer<T> setter, T defaultValue,
                List<T> samples) {
            this.name = name;
            this.getter = (Supplier<Object>) getter;
            this.setter = value -> setter.accept((T) value);
            this.defaultValue = defaultValue;
            this.samples = (List<Object>) samples;
        }

        @Override
        public String toString() {
            return name;
        }
    }

    private static final List<Double> DOUBLES =
            Arrays.asList(0.0, -2.5, 1e300, Double.MIN_VALUE, Double.NaN, -0.0);
    private static final List<Boolean> BOOLEANS = Arrays.asList(true, false);
    private static final List<Integer> INTS = Arrays.asList(0, -1, Integer.MIN_VALUE, Integer.MAX_VALUE);
    private static final List<Long> LONGS =
            Arrays.asList(0L, (1L << 31) + 7, -(1L << 40), Long.MIN_VALUE, Long.MAX_VALUE);

    static Stream<Setting> settings() {
        return Stream.of(
                new Setting("DebugMode", TripDirectionSettings::isDebugMode,
                        TripDirectionSettings::setDebugMode, false, BOOLEANS),
                new Setting("CoordDistanceCoef", TripDirectionSettings::getCoordDistanceCoef,
                        TripDirectionSettings::setCoordDistanceCoef, 1.5, DOUBLES),
                new Setting("SignificantlyBigCoef", TripDirectionSettings::getSignificantlyBigCoef,
                        TripDirectionSettings::setSignificantlyBigCoef, 1.6, DOUBLES),
                new Setting("MinSpeed", TripDirectionSettings::getMinSpeed,
                        TripDirectionSettings::setMinSpeed, 1.0, DOUBLES),
                new Setting("CorneringCoordDistanceCoef",
                        TripDirectionSettings::getCorneringCoordDistanceCoef,
                        TripDirectionSettings::setCorneringCoordDistanceCoef, 1.8, DOUBLES),
                new Setting("CorneringSignificantlyBigCoef",
                        TripDirectionSettings::getCorneringSignificantlyBigCoef,
                        TripDirectionSettings::setCorneringSignificantlyBigCoef, 1.75, DOUBLES),
                new Setting("EdgePriorityPointsCount",
                        TripDirectionSettings::getEdgePriorityPointsCount,
                        TripDirectionSettings::setEdgePriorityPointsCount, 12, INTS),
                new Setting("MaxRequestCount", TripDirectionSettings::getMaxRequestCount,
                        TripDirectionSettings::setMaxRequestCount, 7, INTS),
                new Setting("StraightRoadMaxTurnScore",
                        TripDirectionSettings::getStraightRoadMaxTurnScore,
                        TripDirectionSettings::setStraightRoadMaxTurnScore, 1.5, DOUBLES),
                new Setting("SignificantlyBigTurnsScore",
                        TripDirectionSettings::getSignificantlyBigTurnsScore,
                        TripDirectionSettings::setSignificantlyBigTurnsScore, 4.0, DOUBLES),
                new Setting("SlightTurnFactor", TripDirectionSettings::getSlightTurnFactor,
                        TripDirectionSettings::setSlightTurnFactor, 0.5, DOUBLES),
                new Setting("CorneringPointCount", TripDirectionSettings::getCorneringPointCount,
                        TripDirectionSettings::setCorneringPointCount, 2, INTS),
                new Setting("BurstCleaning", TripDirectionSettings::isBurstCleaning,
                        TripDirectionSettings::setBurstCleaning, false, BOOLEANS),
                new Setting("BurstMaxFixes", TripDirectionSettings::getBurstMaxFixes,
                        TripDirectionSettings::setBurstMaxFixes, 10, INTS),
                new Setting("BurstOffsetMetres", TripDirectionSettings::getBurstOffsetMetres,
                        TripDirectionSettings::setBurstOffsetMetres, 15.0, DOUBLES),
                new Setting("NeighbourAgreementMetres",
                        TripDirectionSettings::getNeighbourAgreementMetres,
                        TripDirectionSettings::setNeighbourAgreementMetres, 8.0, DOUBLES),
                new Setting("NeighbourAgreementFraction",
                        TripDirectionSettings::getNeighbourAgreementFraction,
                        TripDirectionSettings::setNeighbourAgreementFraction, 0.1, DOUBLES),
                new Setting("SpeedCleaning", TripDirectionSettings::isSpeedCleaning,
                        TripDirectionSettings::setSpeedCleaning, false, BOOLEANS),
                new Setting("SpeedCleaningFactor", TripDirectionSettings::getSpeedCleaningFactor,
                        TripDirectionSettings::setSpeedCleaningFactor, 2.0, DOUBLES),
                new Setting("SpeedCleaningMinSpeed",
                        TripDirectionSettings::getSpeedCleaningMinSpeed,
                        TripDirectionSettings::setSpeedCleaningMinSpeed, 15.0, DOUBLES),
                new Setting("StopDriftCleaning", TripDirectionSettings::isStopDriftCleaning,
                        TripDirectionSettings::setStopDriftCleaning, false, BOOLEANS),
                new Setting("StopDriftMaxSpeed", TripDirectionSettings::getStopDriftMaxSpeed,
                        TripDirectionSettings::setStopDriftMaxSpeed, 1.0, DOUBLES),
                new Setting("StopDriftMinFixes", TripDirectionSettings::getStopDriftMinFixes,
                        TripDirectionSettings::setStopDriftMinFixes, 3, INTS),
                new Setting("StopDriftRadius", TripDirectionSettings::getStopDriftRadius,
                        TripDirectionSettings::setStopDriftRadius, 15.0, DOUBLES),
                new Setting("PartialGPSPointsPercentage",
                        ZudediZaradSettings::getPartialGPSPointsPercentage,
                        ZudediZaradSettings::setPartialGPSPointsPercentage, 70, INTS),
                new Setting("GPSFixInterval", ZudediZaradSettings::getGPSFixInterval,
                        ZudediZaradSettings::setGPSFixInterval, 210, INTS),
                new Setting("SubwayDistanceThreshold",
                        ZudediZaradSettings::getSubwayDistanceThreshold,
                        ZudediZaradSettings::setSubwayDistanceThreshold, 30000L, LONGS),
                new Setting("PlaneSpeedThreshold", ZudediZaradSettings::getPlaneSpeedThreshold,
                        ZudediZaradSettings::setPlaneSpeedThreshold, 75L, LONGS),
                new Setting("PlaneHighSpeedPointsCount",
                        ZudediZaradSettings::getPlaneHighSpeedPointsCount,
                        ZudediZaradSettings::setPlaneHighSpeedPointsCount, 3L, LONGS),
                new Setting("MotionActivity", ZudediZaradSettings::getMotionActivity,
                        ZudediZaradSettings::setMotionActivity, TransportationType.UNKNOWN,
                        Arrays.asList(TransportationType.values())),
                new Setting("MinConfidenceThreshold",
                        ZudediZaradSettings::getMinConfidenceThreshold,
                        ZudediZaradSettings::setMinConfidenceThreshold, 0.8, DOUBLES));
    }

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    /** Puts every setting back to its default, for the next test. */
    static void restoreDefaults() {
        settings().forEach(s -> s.setter.accept(s.defaultValue));
    }

    @AfterEach
    void restore() {
        restoreDefaults();
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("settings")
    void startsAtItsDefault(Setting setting) {
        // Every other test class puts the settings back, so this holds in any order.
        assertEquals(setting.defaultValue, setting.getter.get());
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("settings")
    void returnsEveryValueUnchanged(Setting setting) {
        for (Object value : setting.samples) {
            setting.setter.accept(value);
            assertEquals(value, setting.getter.get(), setting.name + " = " + value);
        }
    }

    @Test
    void nullMotionActivityIsAnErrorAndKeepsTheValue() {
        ZudediZaradSettings.setMotionActivity(TransportationType.SUBWAY);
        Error error = assertThrows(Error.class, () -> ZudediZaradSettings.setMotionActivity(null));
        assertEquals(Error.class, error.getClass());
        assertEquals(TransportationType.SUBWAY, ZudediZaradSettings.getMotionActivity());
    }

    @Test
    void settingsProxiesHaveNothingToFree() {
        // No settings proxy is ever made by the library; freeing any number is harmless.
        assertDoesNotThrow(() -> new TripDirectionSettings.CppProxy(12345L).close());
        assertDoesNotThrow(() -> new ZudediZaradSettings.CppProxy(0L).close());
    }
}

package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.TransportationType;
import com.razazozovu.postprocess.gen.TripDirectionSettings;
import com.razazozovu.postprocess.gen.ZudediZaradSettings;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** Every setting's getter and setter: its default, a new value read back, the default restored. */
final class SettingsRoundTrip {

    private SettingsRoundTrip() {}

    static void write(Transcript t) {
        t.section("TripDirectionSettings");
        roundTrip(t, "debugMode", TripDirectionSettings::isDebugMode,
                TripDirectionSettings::setDebugMode, true);
        roundTrip(t, "coordDistanceCoef", TripDirectionSettings::getCoordDistanceCoef,
                TripDirectionSettings::setCoordDistanceCoef, 1.25);
        roundTrip(t, "significantlyBigCoef", TripDirectionSettings::getSignificantlyBigCoef,
                TripDirectionSettings::setSignificantlyBigCoef, 2.5);
        roundTrip(t, "minSpeed", TripDirectionSettings::getMinSpeed,
                TripDirectionSettings::setMinSpeed, 0.5);
        roundTrip(t, "corneringCoordDistanceCoef",
                TripDirectionSettings::getCorneringCoordDistanceCoef,
                TripDirectionSettings::setCorneringCoordDistanceCoef, 1.9);
        roundTrip(t, "corneringSignificantlyBigCoef",
                TripDirectionSettings::getCorneringSignificantlyBigCoef,
                TripDirectionSettings::setCorneringSignificantlyBigCoef, 1.8);
        roundTrip(t, "edgePriorityPointsCount", TripDirectionSettings::getEdgePriorityPointsCount,
                TripDirectionSettings::setEdgePriorityPointsCount, 5);
        roundTrip(t, "maxRequestCount", TripDirectionSettings::getMaxRequestCount,
                TripDirectionSettings::setMaxRequestCount, 3);
        roundTrip(t, "straightRoadMaxTurnScore",
                TripDirectionSettings::getStraightRoadMaxTurnScore,
                TripDirectionSettings::setStraightRoadMaxTurnScore, 2.0);
        roundTrip(t, "significantlyBigTurnsScore",
                TripDirectionSettings::getSignificantlyBigTurnsScore,
                TripDirectionSettings::setSignificantlyBigTurnsScore, 5.0);
        roundTrip(t, "slightTurnFactor", TripDirectionSettings::getSlightTurnFactor,
                TripDirectionSettings::setSlightTurnFactor, 0.75);
        roundTrip(t, "corneringPointCount", TripDirectionSettings::getCorneringPointCount,
                TripDirectionSettings::setCorneringPointCount, 4);
        roundTrip(t, "burstCleaning", TripDirectionSettings::isBurstCleaning,
                TripDirectionSettings::setBurstCleaning, true);
        roundTrip(t, "burstMaxFixes", TripDirectionSettings::getBurstMaxFixes,
                TripDirectionSettings::setBurstMaxFixes, 6);
        roundTrip(t, "burstOffsetMetres", TripDirectionSettings::getBurstOffsetMetres,
                TripDirectionSettings::setBurstOffsetMetres, 20.0);
        roundTrip(t, "neighbourAgreementMetres",
                TripDirectionSettings::getNeighbourAgreementMetres,
                TripDirectionSettings::setNeighbourAgreementMetres, 6.5);
        roundTrip(t, "neighbourAgreementFraction",
                TripDirectionSettings::getNeighbourAgreementFraction,
                TripDirectionSettings::setNeighbourAgreementFraction, 0.2);
        roundTrip(t, "speedCleaning", TripDirectionSettings::isSpeedCleaning,
                TripDirectionSettings::setSpeedCleaning, true);
        roundTrip(t, "speedCleaningFactor", TripDirectionSettings::getSpeedCleaningFactor,
                TripDirectionSettings::setSpeedCleaningFactor, 3.0);
        roundTrip(t, "speedCleaningMinSpeed", TripDirectionSettings::getSpeedCleaningMinSpeed,
                TripDirectionSettings::setSpeedCleaningMinSpeed, 20.0);
        roundTrip(t, "stopDriftCleaning", TripDirectionSettings::isStopDriftCleaning,
                TripDirectionSettings::setStopDriftCleaning, true);
        roundTrip(t, "stopDriftMaxSpeed", TripDirectionSettings::getStopDriftMaxSpeed,
                TripDirectionSettings::setStopDriftMaxSpeed, 0.5);
        roundTrip(t, "stopDriftMinFixes", TripDirectionSettings::getStopDriftMinFixes,
                TripDirectionSettings::setStopDriftMinFixes, 5);
        roundTrip(t, "stopDriftRadius", TripDirectionSettings::getStopDriftRadius,
                TripDirectionSettings::setStopDriftRadius, 12.0);

        roundTrip(t, "burstCleaning", TripDirectionSettings::isBurstCleaning,
                TripDirectionSettings::setBurstCleaning, true);
        roundTrip(t, "burstMaxFixes", TripDirectionSettings::getBurstMaxFixes,
                TripDirectionSettings::setBurstMaxFixes, 6);
        roundTrip(t, "burstOffsetMetres", TripDirectionSettings::getBurstOffsetMetres,
                TripDirectionSettings::setBurstOffsetMetres, 20.0);
        roundTrip(t, "neighbourAgreementMetres",
                TripDirectionSettings::getNeighbourAgreementMetres,
                TripDirectionSettings::setNeighbourAgreementMetres, 8.0);
        roundTrip(t, "neighbourAgreementFraction",
                TripDirectionSettings::getNeighbourAgreementFraction,
                TripDirectionSettings::setNeighbourAgreementFraction, 0.2);
        roundTrip(t, "speedCleaning", TripDirectionSettings::isSpeedCleaning,
                TripDirectionSettings::setSpeedCleaning, true);
        roundTrip(t, "speedCleaningFactor", TripDirectionSettings::getSpeedCleaningFactor,
                TripDirectionSettings::setSpeedCleaningFactor, 3.0);
        roundTrip(t, "speedCleaningMinSpeed", TripDirectionSettings::getSpeedCleaningMinSpeed,
                TripDirectionSettings::setSpeedCleaningMinSpeed, 20.0);
        roundTrip(t, "stopDriftCleaning", TripDirectionSettings::isStopDriftCleaning,
                TripDirectionSettings::setStopDriftCleaning, true);
        roundTrip(t, "stopDriftMaxSpeed", TripDirectionSettings::getStopDriftMaxSpeed,
                TripDirectionSettings::setStopDriftMaxSpeed, 0.5);
        roundTrip(t, "stopDriftMinFixes", TripDirectionSettings::getStopDriftMinFixes,
                TripDirectionSettings::setStopDriftMinFixes, 5);
        roundTrip(t, "stopDriftRadius", TripDirectionSettings::getStopDriftRadius,
                TripDirectionSettings::setStopDriftRadius, 25.0);

        t.section("ZudediZaradSettings");
        roundTrip(t, "partialGPSPointsPercentage",
                ZudediZaradSettings::getPartialGPSPointsPercentage,
                ZudediZaradSettings::setPartialGPSPointsPercentage, 50);
        roundTrip(t, "GPSFixInterval", ZudediZaradSettings::getGPSFixInterval,
                ZudediZaradSettings::setGPSFixInterval, 1000);
        roundTrip(t, "subwayDistanceThreshold", ZudediZaradSettings::getSubwayDistanceThreshold,
                ZudediZaradSettings::setSubwayDistanceThreshold, 5_000_000_000L);
        roundTrip(t, "planeSpeedThreshold", ZudediZaradSettings::getPlaneSpeedThreshold,
                ZudediZaradSettings::setPlaneSpeedThreshold, 90L);
        roundTrip(t, "planeHighSpeedPointsCount",
                ZudediZaradSettings::getPlaneHighSpeedPointsCount,
                ZudediZaradSettings::setPlaneHighSpeedPointsCount, 5L);
        roundTrip(t, "minConfidenceThreshold", ZudediZaradSettings::getMinConfidenceThreshold,
                ZudediZaradSettings::setMinConfidenceThreshold, 0.6);
        for (TransportationType activity : TransportationType.values()) {
            roundTrip(t, "motionActivity", ZudediZaradSettings::getMotionActivity,
                    ZudediZaradSettings::setMotionActivity, activity);
        }
    }

    private static <T> void roundTrip(Transcript t, String name, Supplier<T> getter,
            Consumer<T> setter, T value) {
        T initial = getter.get();
        setter.accept(value);
        T changed = getter.get();
        setter.accept(initial);
        t.line(name, initial + " -> " + changed + " -> " + getter.get());
    }
}

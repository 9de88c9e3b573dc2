package com.razazozovu.postprocess.gen;

/**
 * Process-wide settings of the trip-directions pipeline. Every value starts at its default when
 * the library loads and is never persisted. Setters validate nothing: zero, negative or huge
 * values are stored and used as given. Change settings between computations, not during one.
 */
public abstract class TripDirectionSettings {

    TripDirectionSettings() {}

    /** Extra log lines of the highest-priority selection. Default false. */
    public static native boolean isDebugMode();

    public static native void setDebugMode(boolean value);

    /** Factor on the great-circle distance of a leg. Default 1.5. */
    public static native double getCoordDistanceCoef();

    public static native void setCoordDistanceCoef(double value);

    /** A road leg longer than this times its approximation is a detour. Default 1.6. */
    public static native double getSignificantlyBigCoef();

    public static native void setSignificantlyBigCoef(double value);

    /** Speeds below this (m/s) are not averaged. Default 1.0. */
    public static native double getMinSpeed();

    public static native void setMinSpeed(double value);

    /** The coordinate distance factor for legs ending just after a cornering point. Default 1.8. */
    public static native double getCorneringCoordDistanceCoef();

    public static native void setCorneringCoordDistanceCoef(double value);

    /** The detour factor for legs ending just after a cornering point. Default 1.75. */
    public static native double getCorneringSignificantlyBigCoef();

    public static native void setCorneringSignificantlyBigCoef(double value);

    /** Points kept or favoured at each end of a trip. Default 12. */
    public static native int getEdgePriorityPointsCount();

    public static native void setEdgePriorityPointsCount(int value);

    /** Most road-directions requests per trip. Default 7. */
    public static native int getMaxRequestCount();

    public static native void setMaxRequestCount(int value);

    /** A leg with a lower turn score counts as straight. Default 1.5. */
    public static native double getStraightRoadMaxTurnScore();

    public static native void setStraightRoadMaxTurnScore(double value);

    /** Kept for the application; no algorithm reads it. Default 4.0. */
    public static native double getSignificantlyBigTurnsScore();

    public static native void setSignificantlyBigTurnsScore(double value);

    /** Turn-score difference (times 1.5) below which both points of a leg go. Default 0.5. */
    public static native double getSlightTurnFactor();

    public static native void setSlightTurnFactor(double value);

    /** How many trip points back a cornering event is looked for. Default 2. */
    public static native int getCorneringPointCount();

    public static native void setCorneringPointCount(int value);

    // Cleaning of a trip's GPS fixes before its important points are chosen, each part off by
    // default. A dropped fix is never an important point; every index the facade reports stays a
    // position in the trip as given (ListImportantPointsInterface.getDroppedPointIndices lists
    // the dropped ones).

    /**
     * Bursts: a run of up to getBurstMaxFixes fixes is dropped when the fixes just before and
     * after it agree and every fix of the run lies more than getBurstOffsetMetres from where the
     * reported speeds place it between them. Default false.
     */
    public static native boolean isBurstCleaning();

    public static native void setBurstCleaning(boolean value);

    /** Longest run of fixes dropped as one burst. Default 10 (values above 50 count as 50). */
    public static native int getBurstMaxFixes();

    public static native void setBurstMaxFixes(int value);

    /**
     * Metres off its place between agreeing neighbours beyond which a fix is in a burst. Default
     * 15.
     */
    public static native double getBurstOffsetMetres();

    public static native void setBurstOffsetMetres(double value);

    /**
     * Two fixes agree when their distance differs from the distance their reported speeds give
     * by at most this many metres plus getNeighbourAgreementFraction of that distance. Default 8.
     */
    public static native double getNeighbourAgreementMetres();

    public static native void setNeighbourAgreementMetres(double value);

    /** See getNeighbourAgreementMetres. Default 0.1. */
    public static native double getNeighbourAgreementFraction();

    public static native void setNeighbourAgreementFraction(double value);

    /**
     * Speed spikes: a fix is dropped when the speeds implied from the previous kept fix to it and
     * from it to the next fix both exceed max(getSpeedCleaningFactor x its reported speed,
     * getSpeedCleaningMinSpeed) while those two neighbours agree. Default false.
     */
    public static native boolean isSpeedCleaning();

    public static native void setSpeedCleaning(boolean value);

    /** Default 2. */
    public static native double getSpeedCleaningFactor();

    public static native void setSpeedCleaningFactor(double value);

    /** Metres per second. Default 15. */
    public static native double getSpeedCleaningMinSpeed();

    public static native void setSpeedCleaningMinSpeed(double value);

    /**
     * Stop drift: while the reported speed stays below getStopDriftMaxSpeed for at least
     * getStopDriftMinFixes fixes, the fixes farther than getStopDriftRadius from the stop's first
     * fix are dropped, never leaving a stop with a single fix. Default false.
     */
    public static native boolean isStopDriftCleaning();

    public static native void setStopDriftCleaning(boolean value);

    /** Metres per second. Default 1. */
    public static native double getStopDriftMaxSpeed();

    public static native void setStopDriftMaxSpeed(double value);

    /** Default 3. */
    public static native int getStopDriftMinFixes();

    public static native void setStopDriftMinFixes(int value);

    /** Metres. Default 15. */
    public static native double getStopDriftRadius();

    public static native void setStopDriftRadius(double value);

    // Never made by the library; present so every class has the same native shape.
    static final class CppProxy extends TripDirectionSettings implements AutoCloseable {
        private final long nativeRef;
        private final NativeRelease release;

        CppProxy(long nativeRef) {
            this.nativeRef = nativeRef;
            this.release = new NativeRelease(nativeRef, CppProxy::nativeDestroy);
        }

        private static native void nativeDestroy(long nativeRef);

        @Override
        public void close() {
            release.release();
        }
    }
}

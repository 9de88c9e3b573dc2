package com.razazozovu.postprocess.gen;

/**
 * Process-wide settings of the transportation classifier. Same rules as {@link
 * TripDirectionSettings}: defaults at load, never persisted, stored unchanged, read at every use.
 */
public abstract class ZudediZaradSettings {

    ZudediZaradSettings() {}

    /** Percent of the expected GPS fixes below which fixes count as partial. Default 70. */
    public static native int getPartialGPSPointsPercentage();

    public static native void setPartialGPSPointsPercentage(int value);

    /** Kept for the application; no algorithm reads it. Default 210. */
    public static native int getGPSFixInterval();

    public static native void setGPSFixInterval(int value);

    /** A trip starting closer than this (metres) to a subway city may be a subway ride. Default 30000. */
    public static native long getSubwayDistanceThreshold();

    public static native void setSubwayDistanceThreshold(long value);

    /** GPS fixes at or above this speed (m/s) count toward a flight. Default 75. */
    public static native long getPlaneSpeedThreshold();

    public static native void setPlaneSpeedThreshold(long value);

    /** Consecutive fast GPS fixes that make a flight. Default 3. */
    public static native long getPlaneHighSpeedPointsCount();

    public static native void setPlaneHighSpeedPointsCount(long value);

    /** The application's own motion-activity reading, echoed by the classifier; null is rejected with a java.lang.Error. Default UNKNOWN. */
    public static native TransportationType getMotionActivity();

    public static native void setMotionActivity(TransportationType value);

    /** Scale of every confidence. Default 0.8. */
    public static native double getMinConfidenceThreshold();

    public static native void setMinConfidenceThreshold(double value);

    // Never made by the library; present so every class has the same native shape.
    static final class CppProxy extends ZudediZaradSettings implements AutoCloseable {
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

package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * Says how much a trip looks like a subway ride and like a flight. Stateless: one classifier may
 * be used from any number of threads at once. {@link #close()} it when done.
 */
public abstract class TransportationClassifierInterface implements AutoCloseable {

    TransportationClassifierInterface() {}

    /**
     * Always three entries: (SUBWAY, confidence), (PLANE, confidence) and (the motion-activity
     * setting, 1.0).
     */
    public abstract ArrayList<TransportationResult> classify(
            ArrayList<RoadEventPoint> points, TransportationParams params);

    /** Frees the native classifier. Idempotent and safe to call from any thread. */
    @Override
    public abstract void close();

    /** A new classifier. */
    public static native TransportationClassifierInterface get();

    static final class CppProxy extends TransportationClassifierInterface {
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

        @Override
        public ArrayList<TransportationResult> classify(
                ArrayList<RoadEventPoint> points, TransportationParams params) {
            return native_classify(nativeRef, points, params);
        }

        private native ArrayList<TransportationResult> native_classify(
                long nativeRef, ArrayList<RoadEventPoint> points, TransportationParams params);
    }
}

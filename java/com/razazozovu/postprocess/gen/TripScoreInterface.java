package com.razazozovu.postprocess.gen;

/**
 * The process-wide trip score tracker. Every handle works on the one tracker of the process;
 * drive it from one thread at a time. Times are milliseconds, positions degrees.
 * {@link #close()} a handle when done.
 */
public abstract class TripScoreInterface implements AutoCloseable {

    TripScoreInterface() {}

    /** Starts a trip. */
    public abstract void reset(long startTime, double startLat, double startLongit);

    /** Forgets the current trip and the published message. */
    public abstract void init();

    /** Evaluates the trip so far and publishes the message. */
    public abstract void calcScore(
            long endTime, long confirmTripEndedTimestamp, double endLat, double endLongit);

    /** The last published message. */
    public abstract ScoreRec getLatestScoreMsg();

    /** Frees the native handle. Idempotent and safe to call from any thread. */
    @Override
    public abstract void close();

    /** A new handle on the process-wide tracker. */
    public static native TripScoreInterface get();

    static final class CppProxy extends TripScoreInterface {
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
        public void reset(long startTime, double startLat, double startLongit) {
            native_reset(nativeRef, startTime, startLat, startLongit);
        }

        private native void native_reset(
                long nativeRef, long startTime, double startLat, double startLongit);

        @Override
        public void init() {
            native_init(nativeRef);
        }

        private native void native_init(long nativeRef);

        @Override
        public void calcScore(
                long endTime, long confirmTripEndedTimestamp, double endLat, double endLongit) {
            native_calcScore(nativeRef, endTime, confirmTripEndedTimestamp, endLat, endLongit);
        }

        private native void native_calcScore(
                long nativeRef,
                long endTime,
                long confirmTripEndedTimestamp,
                double endLat,
                double endLongit);

        @Override
        public ScoreRec getLatestScoreMsg() {
            return native_getLatestScoreMsg(nativeRef);
        }

        private native ScoreRec native_getLatestScoreMsg(long nativeRef);
    }
}

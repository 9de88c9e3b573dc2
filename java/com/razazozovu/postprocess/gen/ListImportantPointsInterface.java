package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * The trip-directions post-processing service. A facade holds one trip: it chooses the trip's
 * important points, cuts them into chained road-directions requests of at most 10 points, finds
 * legs whose road distance is significantly longer than the recorded trip suggests, asks for
 * bypasses around them and drops the points that caused them. Distances are metres, one per leg
 * in route order.
 *
 * <p>Each {@link #get()} gives a new, independent facade; use it from one thread at a time and
 * {@link #close()} it when done. A call on a closed facade throws {@link IllegalStateException};
 * a null list, null element or null point type throws before anything is computed.
 */
public abstract class ListImportantPointsInterface implements AutoCloseable {

    ListImportantPointsInterface() {}

    /** Stores the trip and chooses its important points. */
    public abstract void setRoadEventPoints(ArrayList<RoadEventPoint> points);

    /** The trip exactly as last stored. */
    public abstract ArrayList<RoadEventPoint> getRoadEventPoints();

    /** The important points cut into chained requests. */
    public abstract ArrayList<ArrayList<LatLng>> getImportantPoints();

    /** Drops important points by the turn score of each leg; returns their trip indices. */
    public abstract ArrayList<Long> refinePointsWithTurnFilter(
            ArrayList<Long> legDistances, ArrayList<Double> turnScores);

    /** From the road distance of every leg, the bypass requests around detours. */
    public abstract ArrayList<ArrayList<LatLng>> getPointsOfSuspectedDistances(
            ArrayList<Long> legDistances);

    /** From the road distances of the bypass requests, the trip indices dropped. */
    public abstract ArrayList<Long> refineRoadEventPoints(ArrayList<Long> legDistances);

    /** Trip positions of the important points, ascending. */
    public abstract ArrayList<Long> getImportantPointIndices();

    /** Whether the last computing operation failed. */
    public abstract boolean hasError();

    /** Why the last computing operation failed; empty when it did not. */
    public abstract String getErrorMessage();

    /**
     * Trip positions of the GPS fixes that cleaning dropped from the trip last stored, ascending;
     * empty while cleaning is off (see {@link TripDirectionSettings}). A dropped fix is never an
     * important point, and every index the facade reports stays a position in the trip as given.
     */
    public abstract ArrayList<Long> getDroppedPointIndices();

    /** Frees the native facade. Idempotent and safe to call from any thread. */
    @Override
    public abstract void close();

    /** A new, independent facade. */
    public static native ListImportantPointsInterface get();

    static final class CppProxy extends ListImportantPointsInterface {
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
        public void setRoadEventPoints(ArrayList<RoadEventPoint> points) {
            native_setRoadEventPoints(nativeRef, points);
        }

        private native void native_setRoadEventPoints(
                long nativeRef, ArrayList<RoadEventPoint> points);

        @Override
        public ArrayList<RoadEventPoint> getRoadEventPoints() {
            return native_getRoadEventPoints(nativeRef);
        }

        private native ArrayList<RoadEventPoint> native_getRoadEventPoints(long nativeRef);

        @Override
        public ArrayList<ArrayList<LatLng>> getImportantPoints() {
            return native_getImportantPoints(nativeRef);
        }

        private native ArrayList<ArrayList<LatLng>> native_getImportantPoints(long nativeRef);

        @Override
        public ArrayList<Long> refinePointsWithTurnFilter(
                ArrayList<Long> legDistances, ArrayList<Double> turnScores) {
            return native_refinePointsWithTurnFilter(nativeRef, legDistances, turnScores);
        }

        private native ArrayList<Long> native_refinePointsWithTurnFilter(
                long nativeRef, ArrayList<Long> legDistances, ArrayList<Double> turnScores);

        @Override
        public ArrayList<ArrayList<LatLng>> getPointsOfSuspectedDistances(
                ArrayList<Long> legDistances) {
            return native_getPointsOfSuspectedDistances(nativeRef, legDistances);
        }

        private native ArrayList<ArrayList<LatLng>> native_getPointsOfSuspectedDistances(
                long nativeRef, ArrayList<Long> legDistances);

        @Override
        public ArrayList<Long> refineRoadEventPoints(ArrayList<Long> legDistances) {
            return native_refineRoadEventPoints(nativeRef, legDistances);
        }

        private native ArrayList<Long> native_refineRoadEventPoints(
                long nativeRef, ArrayList<Long> legDistances);

        @Override
        public ArrayList<Long> getImportantPointIndices() {
            return native_getImportantPointIndices(nativeRef);
        }

        private native ArrayList<Long> native_getImportantPointIndices(long nativeRef);

        @Override
        public boolean hasError() {
            return native_hasError(nativeRef);
        }

        private native boolean native_hasError(long nativeRef);

        @Override
        public String getErrorMessage() {
            return native_getErrorMessage(nativeRef);
        }

        private native String native_getErrorMessage(long nativeRef);

        @Override
        public ArrayList<Long> getDroppedPointIndices() {
            return native_getDroppedPointIndices(nativeRef);
        }

        private native ArrayList<Long> native_getDroppedPointIndices(long nativeRef);
    }
}

package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * Copies a trip's points into primitive arrays for the native library, which reads them in a few
 * calls instead of several JNI calls per point. Called by the library only, for lists that are
 * exactly {@link ArrayList}.
 */
final class RoadEventPointArrays {

    private RoadEventPointArrays() {}

    /**
     * Copies the count points from position from of points: latitude, longitude and speed of the
     * k-th into degreesAndSpeeds[3k], [3k + 1] and [3k + 2], its time into times[k] and its point
     * type's ordinal into types[k]. Returns false at the first element that is null, not a
     * RoadEventPoint or without a point type (the arrays are then partly written): the library
     * converts the list point by point instead, which reports that element.
     */
    static boolean copy(ArrayList<?> points, int from, int count, double[] degreesAndSpeeds,
            long[] times, int[] types) {
        for (int k = 0; k < count; k++) {
            Object element = points.get(from + k);
            if (!(element instanceof RoadEventPoint)) {
                return false;
            }
            RoadEventPoint point = (RoadEventPoint) element;
            if (point.mMtype == null) {
                return false;
            }
            degreesAndSpeeds[3 * k] = point.mLat;
            degreesAndSpeeds[3 * k + 1] = point.mLng;
            degreesAndSpeeds[3 * k + 2] = point.mSpeed;
            times[k] = point.mTime;
            types[k] = point.mMtype.ordinal();
        }
        return true;
    }
}

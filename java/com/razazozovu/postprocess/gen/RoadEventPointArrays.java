package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * Copies a trip's points into a primitive array laid out as the native records, which the native
 * library copies straight into its trip: a few calls per run of points instead of several JNI
 * calls per point. Called by the library only, for lists that are
 * exactly {@link ArrayList}.
 */
final class RoadEventPointArrays {

    private RoadEventPointArrays() {}

    /**
     * Copies the count points from position from of points, five longs each, in the order of the
     * native record's fields: the k-th point's latitude, longitude, time, speed and point type's
     * ordinal go into fields[5k] to fields[5k + 4], the doubles as their raw bits. Returns false at
     * the first element that is null, not a RoadEventPoint or without a point type (the array is
     * then partly written): the library converts the list point by point instead, which reports
     * that element.
     */
    static boolean copy(ArrayList<?> points, int from, int count, long[] fields) {
        for (int k = 0, f = 0; k < count; k++, f += 5) {
            Object element = points.get(from + k);
            if (!(element instanceof RoadEventPoint)) {
                return false;
            }
            RoadEventPoint point = (RoadEventPoint) element;
            if (point.mMtype == null) {
                return false;
            }
            fields[f] = Double.doubleToRawLongBits(point.mLat);
            fields[f + 1] = Double.doubleToRawLongBits(point.mLng);
            fields[f + 2] = point.mTime;
            fields[f + 3] = Double.doubleToRawLongBits(point.mSpeed);
            fields[f + 4] = point.mMtype.ordinal();
        }
        return true;
    }
}

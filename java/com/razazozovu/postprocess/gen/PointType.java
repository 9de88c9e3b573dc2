package com.razazozovu.postprocess.gen;

/** Kind of a recorded trip point. Native code maps the constants by ordinal. */
public enum PointType {
    /** A driving event other than cornering (hard braking, ...). */
    EVENT,
    /** A cornering event. */
    CORNERING,
    /** A plain GPS location sample. */
    GPS_FIX,
}

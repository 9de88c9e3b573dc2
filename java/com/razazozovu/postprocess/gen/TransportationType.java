package com.razazozovu.postprocess.gen;

/**
 * Modes of transportation. Native code maps the constants by ordinal. Only SUBWAY and PLANE
 * carry meaning in the library; the ACTIVITY_n values are motion activities passed through.
 */
public enum TransportationType {
    UNKNOWN,
    ACTIVITY_1,
    ACTIVITY_2,
    SUBWAY,
    ACTIVITY_4,
    ACTIVITY_5,
    ACTIVITY_6,
    PLANE,
}

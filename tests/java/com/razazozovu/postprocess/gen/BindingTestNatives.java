package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * Natives of the test-only JNI library (tests/jni_test_library/TestOnlyNatives.cpp): the binding's own code
 * driven along paths that no public method reaches.
 */
final class BindingTestNatives {
    private BindingTestNatives() {}

    /** Runs JNI_OnLoad again (a full, successful load) and returns its result. */
    static native int onLoad();

    /** Runs the load with the library's classes taken from another package. */
    static native void loadFromPackage(String packagePath);

    /** How many proxy handles are live. */
    static native long liveHandles();

    /** Throws std::runtime_error with these UTF-8 bytes as message from a native method. */
    static native void throwRuntimeError(byte[] utf8Message);

    /** The Java string the binding makes of these UTF-8 bytes. */
    static native String stringFromUtf8(byte[] utf8);

    /** A facade whose every operation throws the message, which is also its error message. */
    static native ListImportantPointsInterface failingFacade(byte[] utf8Message);

    /** The proxy of one and the same native score object on every call. */
    static native TripScoreInterface sharedScore();

    /** Calls setDebugMode with a raw jboolean of this byte value; returns isDebugMode. */
    static native boolean setDebugModeWithByte(int byteValue);

    static native ScoreRec roundTripScoreRec(ScoreRec record);

    static native LatLng roundTripLatLng(LatLng record);

    static native TransportationParams roundTripTransportationParams(TransportationParams record);

    static native TransportationResult roundTripTransportationResult(TransportationResult record);

    static native ArrayList<Double> roundTripDoubles(ArrayList<Double> list);

    /** The TransportationType constant of a native value, which may have no constant. */
    static native TransportationType transportationTypeOf(int value);
}

package com.razazozovu.postprocess.gen;

/**
 * Loads the native library once per JVM, as an application does. The test-only JNI library (the
 * same binding plus test natives) replaces the shipped one when the system property
 * razazozovu.testLibrary gives its path.
 */
final class NativeLibrary {
    static final String TEST_LIBRARY_PROPERTY = "razazozovu.testLibrary";

    static {
        String testLibrary = System.getProperty(TEST_LIBRARY_PROPERTY);
        if (testLibrary != null) {
            System.load(testLibrary);
        } else {
            System.loadLibrary("rozireviderir-adevavudiro");
        }
    }

    private NativeLibrary() {}

    static void load() {
        // The static initializer does the work.
    }
}

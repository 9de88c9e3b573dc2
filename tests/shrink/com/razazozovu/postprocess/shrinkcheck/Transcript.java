package com.razazozovu.postprocess.shrinkcheck;

import java.io.PrintStream;

/**
 * The application's answers, one per line, on standard output. Two runs of the same application
 * against the same library print the same transcript, whatever shrinker processed it.
 */
final class Transcript {
    private final PrintStream out;

    Transcript(PrintStream out) {
        this.out = out;
    }

    void section(String title) {
        out.println("== " + title);
    }

    void line(String label, Object value) {
        out.println(label + ": " + value);
    }

    /** Runs a call that must fail and writes the exception's class and message. */
    void failure(String label, Runnable call) {
        try {
            call.run();
            out.println(label + ": no exception");
        } catch (RuntimeException | Error e) {
            out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }
}

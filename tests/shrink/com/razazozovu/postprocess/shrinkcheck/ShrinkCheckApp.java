package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.SettingsProxies;

/**
 * A small application that reaches every part of the Java binding the way an Android
 * application does (from its own package, through the public classes), and writes what every
 * call answered. Its build is shrunk and obfuscated with the library's jar and the consumer
 * rules; the shrunk build must answer exactly what this one does. Any exception it does not
 * expect ends it with a stack trace and a non-zero status.
 */
public final class ShrinkCheckApp {

    private ShrinkCheckApp() {}

    public static void main(String[] args) {
        System.loadLibrary("rozireviderir-adevavudiro");
        Transcript transcript = new Transcript(System.out);
        RecordsAndEnums.write(transcript);
        SettingsRoundTrip.write(transcript);
        DirectionsLoop.write(transcript);
        BulkTripCopy.write(transcript);
        ClassifierAndScore.write(transcript);
        BindingFailures.write(transcript);
        transcript.section("settings proxies");
        transcript.line("closed twice", SettingsProxies.closeEach());
    }
}

package com.razazozovu.postprocess.gen;

/**
 * Makes and closes the settings classes' proxies, which the library never makes and only code
 * of this package can reach, so that the shrunk application calls their native methods too.
 */
public final class SettingsProxies {

    private SettingsProxies() {}

    /** Closes a proxy of each settings class twice; answers how many proxies were closed. */
    public static int closeEach() {
        TripDirectionSettings.CppProxy directions = new TripDirectionSettings.CppProxy(0L);
        directions.close();
        directions.close();
        ZudediZaradSettings.CppProxy classifier = new ZudediZaradSettings.CppProxy(0L);
        classifier.close();
        classifier.close();
        return 2;
    }
}

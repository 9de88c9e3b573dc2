package com.razazozovu.postprocess.gen;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

/** The resident size of this process, from /proc (Linux). */
final class ResidentSize {
    private ResidentSize() {}

    static long kilobytes() {
        try {
            for (String line : Files.readAllLines(Paths.get("/proc/self/status"),
                    StandardCharsets.US_ASCII)) {
                if (line.startsWith("VmRSS:")) {
                    return Long.parseLong(line.replaceAll("[^0-9]", ""));
                }
            }
        } catch (IOException e) {
            throw new AssertionError(e);
        }
        throw new AssertionError("no VmRSS in /proc/self/status");
    }
}

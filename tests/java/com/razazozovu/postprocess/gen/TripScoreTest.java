package com.razazozovu.postprocess.gen;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/** The score tracker through its Java proxy. */
class TripScoreTest {
    private static final ScoreRec EMPTY = new ScoreRec(0, 0, 0, 0, 0L, 0.0, 0.0, 0L, 0L, 0.0, 0.0);

    @BeforeAll
    static void loadLibrary() {
        NativeLibrary.load();
    }

    @AfterEach
    void forgetTheTrip() {
        try (TripScoreInterface score = TripScoreInterface.get()) {
            score.init();
        }
    }

    @Test
    void messageCarriesTheTripsEndsExactly() {
        long start = 3_000_000_000_017L;        // above 2^31
        long end = start + 1_800_000L;          // half an hour later
        long confirmed = -4_000_000_000_001L;   // negative, beyond 32 bits
        try (TripScoreInterface score = TripScoreInterface.get()) {
            score.reset(start, 40.712777, -74.005833);
            score.calcScore(end, confirmed, 40.75, -73.99);
            ScoreRec message = score.getLatestScoreMsg();
            assertEquals(start, message.getStartTime());
            assertEquals(end, message.getEndTime());
            assertEquals(confirmed, message.getConfirmTripEndedTimestamp());
            assertEquals(40.712777, message.getStartLat());
            assertEquals(-74.005833, message.getStartLongit());
            assertEquals(40.75, message.getEndLat());
            assertEquals(-73.99, message.getEndLongit());
            // No driving events: every part is at its best.
            assertEquals(100, message.getAccelScore());
            assertEquals(100, message.getCorneringScore());
            assertTrue(message.getTotalScore() >= 0 && message.getTotalScore() <= 100);
        }
    }

    @Test
    void initForgetsThePublishedMessage() {
        try (TripScoreInterface score = TripScoreInterface.get()) {
            score.reset(1000L, 1.0, 2.0);
            score.calcScore(2000L, 2000L, 3.0, 4.0);
            score.init();
            assertEquals(EMPTY, score.getLatestScoreMsg());
        }
    }

    @Test
    void everyHandleWorksOnTheOneTracker() {
        try (TripScoreInterface writer = TripScoreInterface.get();
                TripScoreInterface reader = TripScoreInterface.get()) {
            assertNotSame(writer, reader);
            writer.reset(5000L, 10.0, 20.0);
            writer.calcScore(65000L, 66000L, 11.0, 21.0);
            assertEquals(writer.getLatestScoreMsg(), reader.getLatestScoreMsg());
        }
    }
}

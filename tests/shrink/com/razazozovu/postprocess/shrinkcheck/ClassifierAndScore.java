package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import com.razazozovu.postprocess.gen.TransportationClassifierInterface;
import com.razazozovu.postprocess.gen.TransportationParams;
import com.razazozovu.postprocess.gen.TransportationResult;
import com.razazozovu.postprocess.gen.TransportationType;
import com.razazozovu.postprocess.gen.TripScoreInterface;
import java.util.ArrayList;

/** The transportation classifier on a flight, a city ride and the long drive; the trip score. */
final class ClassifierAndScore {

    private ClassifierAndScore() {}

    static void write(Transcript t) {
        t.section("classifier");
        try (TransportationClassifierInterface classifier =
                TransportationClassifierInterface.get()) {
            writeAnswer(t, "flight", classifier.classify(fixes(38.5, -98.0, 20, 250.0),
                    new TransportationParams(20, TransportationType.PLANE)));
            writeAnswer(t, "city, few fixes",
                    classifier.classify(fixes(40.712777, -74.005833, 5, 9.0),
                            new TransportationParams(600, TransportationType.UNKNOWN)));
            writeAnswer(t, "long drive", classifier.classify(BulkTripCopy.longDrive(),
                    new TransportationParams(10_000, TransportationType.ACTIVITY_1)));
        }

        t.section("score");
        try (TripScoreInterface score = TripScoreInterface.get()) {
            score.init();
            RecordsAndEnums.writeScore(t, "after init", score.getLatestScoreMsg());
            score.reset(3_000_000_000_017L, 40.712777, -74.005833);
            score.calcScore(3_000_001_800_017L, -4_000_000_000_001L, 40.75, -73.99);
            RecordsAndEnums.writeScore(t, "after calcScore", score.getLatestScoreMsg());
            score.init();
        }
    }

    private static ArrayList<RoadEventPoint> fixes(double lat, double lng, int count,
            double speed) {
        ArrayList<RoadEventPoint> points = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            points.add(new RoadEventPoint(lat + i * 0.001, lng, 1_700_000_000_123L + i * 1000L,
                    speed, PointType.GPS_FIX));
        }
        return points;
    }

    private static void writeAnswer(Transcript t, String label,
            ArrayList<TransportationResult> answer) {
        for (TransportationResult result : answer) {
            RecordsAndEnums.writeResult(t, label, result);
        }
    }
}

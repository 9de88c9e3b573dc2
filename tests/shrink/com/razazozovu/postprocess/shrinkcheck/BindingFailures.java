package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.ListImportantPointsInterface;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import com.razazozovu.postprocess.gen.TransportationClassifierInterface;
import com.razazozovu.postprocess.gen.TransportationParams;
import com.razazozovu.postprocess.gen.TripScoreInterface;
import com.razazozovu.postprocess.gen.ZudediZaradSettings;
import java.util.ArrayList;

/** The exceptions the library raises for what Java hands it, and calls on closed proxies. */
final class BindingFailures {

    private BindingFailures() {}

    static void write(Transcript t) {
        t.section("failures");
        ListImportantPointsInterface facade = ListImportantPointsInterface.get();
        t.failure("null trip", () -> facade.setRoadEventPoints(null));
        ArrayList<RoadEventPoint> withNull = new ArrayList<>();
        withNull.add(new RoadEventPoint(45.0, 10.0, 0L, 1.0, PointType.GPS_FIX));
        withNull.add(null);
        t.failure("null point", () -> facade.setRoadEventPoints(withNull));
        ArrayList<RoadEventPoint> untyped = new ArrayList<>();
        untyped.add(new RoadEventPoint(45.0, 10.0, 0L, 1.0, null));
        t.failure("null point type", () -> facade.setRoadEventPoints(untyped));
        t.failure("null motion activity", () -> ZudediZaradSettings.setMotionActivity(null));

        TransportationClassifierInterface classifier = TransportationClassifierInterface.get();
        t.failure("null params", () -> classifier.classify(new ArrayList<>(), null));
        TripScoreInterface score = TripScoreInterface.get();

        facade.close();
        facade.close();
        classifier.close();
        classifier.close();
        score.close();
        score.close();
        t.failure("closed facade", facade::getImportantPointIndices);
        t.failure("closed classifier",
                () -> classifier.classify(new ArrayList<>(), new TransportationParams(0, null)));
        t.failure("closed score", score::getLatestScoreMsg);
    }
}

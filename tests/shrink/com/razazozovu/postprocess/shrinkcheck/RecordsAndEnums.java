package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.LatLng;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import com.razazozovu.postprocess.gen.ScoreRec;
import com.razazozovu.postprocess.gen.TransportationParams;
import com.razazozovu.postprocess.gen.TransportationResult;
import com.razazozovu.postprocess.gen.TransportationType;

/** Every record's constructor, getters, equals, hashCode and toString; both enums' constants. */
final class RecordsAndEnums {

    private RecordsAndEnums() {}

    static void write(Transcript t) {
        t.section("enums");
        for (PointType type : PointType.values()) {
            t.line("PointType " + type.ordinal(),
                    type.name() + " " + (PointType.valueOf(type.name()) == type));
        }
        for (TransportationType type : TransportationType.values()) {
            t.line("TransportationType " + type.ordinal(),
                    type.name() + " " + (TransportationType.valueOf(type.name()) == type));
        }

        t.section("records");
        LatLng latLng = new LatLng(40.712777, -74.005833, 12.5);
        t.line("LatLng", latLng.getLat() + " " + latLng.getLng() + " " + latLng.getSpeed());
        writeIdentity(t, latLng, new LatLng(40.712777, -74.005833, 12.5));

        RoadEventPoint point =
                new RoadEventPoint(45.0, 10.0, 1_700_000_000_123L, 15.0, PointType.CORNERING);
        t.line("RoadEventPoint", point.getLat() + " " + point.getLng() + " " + point.getTime() + " "
                + point.getSpeed() + " " + point.getMtype());
        writeIdentity(t, point,
                new RoadEventPoint(45.0, 10.0, 1_700_000_000_123L, 15.0, PointType.CORNERING));

        ScoreRec score = new ScoreRec(90, 80, 70, 60, 3_000_000_000_017L, 40.75, -73.99,
                3_000_001_800_017L, 3_000_000_000_000L, 40.7, -74.0);
        writeScore(t, "ScoreRec", score);
        writeIdentity(t, score, new ScoreRec(90, 80, 70, 60, 3_000_000_000_017L, 40.75, -73.99,
                3_000_001_800_017L, 3_000_000_000_000L, 40.7, -74.0));

        TransportationParams params = new TransportationParams(600, TransportationType.PLANE);
        t.line("TransportationParams",
                params.getExpectedGPSPointCount() + " " + params.getTransportationType());
        writeIdentity(t, params, new TransportationParams(600, TransportationType.PLANE));

        TransportationResult result = new TransportationResult(TransportationType.SUBWAY, 0.25);
        writeResult(t, "TransportationResult", result);
        writeIdentity(t, result, new TransportationResult(TransportationType.SUBWAY, 0.25));
    }

    static void writeScore(Transcript t, String label, ScoreRec score) {
        t.line(label, score.getAccelScore() + " " + score.getCorneringScore() + " "
                + score.getFuelScore() + " " + score.getTotalScore() + " "
                + score.getConfirmTripEndedTimestamp() + " " + score.getEndLat() + " "
                + score.getEndLongit() + " " + score.getEndTime() + " " + score.getStartTime() + " "
                + score.getStartLat() + " " + score.getStartLongit());
    }

    static void writeResult(Transcript t, String label, TransportationResult result) {
        t.line(label, result.getType() + " " + result.getConfidence());
    }

    private static void writeIdentity(Transcript t, Object record, Object copy) {
        t.line("  toString", record);
        // Enum constants hash by identity: only the comparison is the same from run to run.
        t.line("  equals copy",
                record.equals(copy) + ", same hash " + (record.hashCode() == copy.hashCode()));
    }
}

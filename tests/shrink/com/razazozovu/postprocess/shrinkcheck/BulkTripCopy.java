package com.razazozovu.postprocess.shrinkcheck;

import com.razazozovu.postprocess.gen.LatLng;
import com.razazozovu.postprocess.gen.ListImportantPointsInterface;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import java.util.ArrayList;

/**
 * A long trip handed over as a plain ArrayList, which the library copies in runs of points through
 * a helper class of the binding that only native code calls, and the same trip in a subclass of
 * ArrayList, which the library reads element by element through the subclass's own get.
 */
final class BulkTripCopy {
    // More than two of the library's runs of 4096 points.
    private static final int POINTS = 10_000;

    private BulkTripCopy() {}

    /** An ArrayList that counts the calls of its get. */
    static final class CountingList extends ArrayList<RoadEventPoint> {
        private static final long serialVersionUID = 1L;
        int gets;

        CountingList(ArrayList<RoadEventPoint> points) {
            super(points);
        }

        @Override
        public RoadEventPoint get(int index) {
            gets++;
            return super.get(index);
        }
    }

    static void write(Transcript t) {
        t.section("bulk trip copy");
        ArrayList<RoadEventPoint> trip = longDrive();
        CountingList sameTrip = new CountingList(trip);
        try (ListImportantPointsInterface plain = ListImportantPointsInterface.get();
                ListImportantPointsInterface counted = ListImportantPointsInterface.get()) {
            plain.setRoadEventPoints(trip);
            counted.setRoadEventPoints(sameTrip);
            t.line("trip kept", plain.getRoadEventPoints().equals(trip));
            t.line("subclass read through get", sameTrip.gets + " calls");
            t.line("same important points",
                    plain.getImportantPointIndices().equals(counted.getImportantPointIndices()));
            ArrayList<Long> indices = plain.getImportantPointIndices();
            t.line("important", indices.size() + " points, hash " + indices.hashCode());
            ArrayList<ArrayList<LatLng>> requests = plain.getImportantPoints();
            t.line("requests", requests.size() + ", hash " + requests.hashCode());
            ArrayList<LatLng> last = requests.get(requests.size() - 1);
            t.line("last request point", last.get(last.size() - 1));
        }
    }

    /** East along a parallel, a point a second; every fifth cornering, every seventh an event. */
    static ArrayList<RoadEventPoint> longDrive() {
        ArrayList<RoadEventPoint> points = new ArrayList<>();
        for (int i = 0; i < POINTS; i++) {
            PointType type = i % 5 == 4 ? PointType.CORNERING
                    : i % 7 == 6 ? PointType.EVENT : PointType.GPS_FIX;
            double wobble = (i * 7919 % 13) * 0.00001;
            points.add(new RoadEventPoint(40.712777 + wobble, -74.005833 + i * 0.00013,
                    1_700_000_000_123L + i * 1000L, 12.5 + (i % 11), type));
        }
        return points;
    }
}

package com.razazozovu.postprocess.bench;

import com.razazozovu.postprocess.gen.LatLng;
import com.razazozovu.postprocess.gen.ListImportantPointsInterface;
import com.razazozovu.postprocess.gen.PointType;
import com.razazozovu.postprocess.gen.RoadEventPoint;
import com.razazozovu.postprocess.gen.TransportationClassifierInterface;
import com.razazozovu.postprocess.gen.TransportationParams;
import com.razazozovu.postprocess.gen.TransportationResult;
import com.razazozovu.postprocess.gen.TransportationType;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Locale;
import java.util.Random;

/**
 * The library measured from Java, through JNI, against a Java floor and against the same work
 * written in plain Java.
 *
 * <p>For trips of 1k, 10k, 100k and 1M points (a drive with about 1 % cornering points) it times,
 * with {@link System#nanoTime}, after a warm-up:
 *
 * <ul>
 *   <li>the floor: a Java loop reading all five fields of every element of the trip's ArrayList;
 *   <li>the library's whole call: {@code setRoadEventPoints} followed by {@code
 *       getImportantPoints} on a fresh facade;
 *   <li>the Java port ({@link JavaImportantPoints}), which must give the very same requests;
 *   <li>{@code classify} on the same list.
 * </ul>
 *
 * <p>The four take turns, round after round. Each figure is given in nanoseconds per trip point
 * for the best round and the median round; "lib / Java" divides the library's best (median) round
 * by the Java port's best (median) round, "x floor" the best rounds by the floor's. Run it with the
 * shipped library on {@code java.library.path}; {@code --quick} runs one round of each on the
 * smallest trip only (a smoke run), {@code --sizes=1000,10000} picks the trip sizes.
 */
public final class JniBenchmark {

    private static final int[] SIZES = {1_000, 10_000, 100_000, 1_000_000};
    private static final long WARM_UP_NANOS = 1_000_000_000L;
    private static final long MEASURE_NANOS = 2_000_000_000L;
    private static final int MIN_ROUNDS = 5;

    /** Something to time; returns a value that depends on the work, so that none is skipped. */
    private interface Work {
        long run();
    }

    private static long sink;

    private JniBenchmark() {}

    public static void main(String[] args) {
        boolean quick = Arrays.asList(args).contains("--quick");
        int[] sizes = quick ? new int[] {SIZES[0]} : SIZES;
        for (String arg : args) {
            if (arg.startsWith("--sizes=")) {
                sizes = Arrays.stream(arg.substring(8).split(",")).mapToInt(Integer::parseInt)
                        .toArray();
            }
        }
        System.loadLibrary("rozireviderir-adevavudiro");

        System.out.println("JNI benchmark, ns per trip point (best round / median round);"
                + " lib / Java: library over Java port, best (median) rounds;"
                + " x floor: best round over the floor's best round");
        System.out.printf(Locale.ROOT, "%8s %6s %14s %20s %20s %13s %8s %20s %8s%n", "points",
                "corner", "floor", "library set+get", "Java port", "lib / Java", "x floor",
                "classify", "x floor");
        for (int size : sizes) {
            ArrayList<RoadEventPoint> trip = Drive.simulate(size, 1L);
            checkSameRequests(trip);
            TransportationParams params =
                    new TransportationParams(Drive.gpsFixCount(trip), TransportationType.UNKNOWN);
            TransportationClassifierInterface classifier = TransportationClassifierInterface.get();
            Work floor = () -> floorPass(trip);
            Work importantPoints = () -> {
                try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
                    facade.setRoadEventPoints(trip);
                    ArrayList<ArrayList<LatLng>> requests = facade.getImportantPoints();
                    return requests.size();
                }
            };
            Work javaPort = () -> JavaImportantPoints.requests(trip).size();
            Work classify = () -> {
                ArrayList<TransportationResult> results = classifier.classify(trip, params);
                return results.size();
            };
            long[][] rounds = measure(quick, floor, importantPoints, javaPort, classify);
            classifier.close();

            double[] best = new double[rounds.length];
            double[] median = new double[rounds.length];
            for (int k = 0; k < rounds.length; k++) {
                Arrays.sort(rounds[k]);
                best[k] = (double) rounds[k][0] / size;
                median[k] = (double) rounds[k][rounds[k].length / 2] / size;
            }
            System.out.printf(Locale.ROOT,
                    "%8d %5.2f%% %6.2f / %5.2f %9.1f / %8.1f %9.1f / %8.1f %5.2f (%5.2f) %8.1f"
                            + " %9.1f / %8.1f %8.1f%n",
                    size, 100.0 * Drive.corneringCount(trip) / size, best[0], median[0], best[1],
                    median[1], best[2], median[2], best[1] / best[2], median[1] / median[2],
                    best[1] / best[0], best[3], median[3], best[3] / best[0]);
        }
        if (sink == 42) {
            System.out.println();  // keeps sink alive
        }
    }

    /** The library and the Java port must answer with the same requests, bit for bit. */
    private static void checkSameRequests(ArrayList<RoadEventPoint> trip) {
        ArrayList<ArrayList<LatLng>> library;
        try (ListImportantPointsInterface facade = ListImportantPointsInterface.get()) {
            facade.setRoadEventPoints(trip);
            library = facade.getImportantPoints();
        }
        ArrayList<ArrayList<LatLng>> port = JavaImportantPoints.requests(trip);
        if (!library.equals(port)) {
            throw new IllegalStateException("the Java port chose other points on a trip of "
                    + trip.size() + " points:\n library " + library + "\n Java    " + port);
        }
    }

    /** The floor: every field of every element, read from Java. */
    private static long floorPass(ArrayList<RoadEventPoint> trip) {
        double degrees = 0.0;
        double speeds = 0.0;
        long times = 0L;
        long kinds = 0L;
        for (int i = 0, n = trip.size(); i < n; i++) {
            RoadEventPoint point = trip.get(i);
            degrees += point.getLat() + point.getLng();
            times += point.getTime();
            speeds += point.getSpeed();
            kinds += point.getMtype().ordinal();
        }
        return Double.doubleToLongBits(degrees + speeds) ^ times ^ kinds;
    }

    /**
     * Runs every piece of work in turn, round after round: for the warm-up time, then for the
     * measuring time (at least MIN_ROUNDS rounds). Returns, for each piece, the nanoseconds of
     * every measured round. Taking turns puts all of them under the same conditions on a busy
     * machine. A quick run measures one round without warm-up.
     */
    private static long[][] measure(boolean quick, Work... works) {
        if (!quick) {
            long warmUpEnd = System.nanoTime() + WARM_UP_NANOS;
            do {
                for (Work work : works) {
                    sink += work.run();
                }
            } while (System.nanoTime() < warmUpEnd);
        }
        ArrayList<long[]> rounds = new ArrayList<>();
        long measureEnd = System.nanoTime() + MEASURE_NANOS;
        do {
            long[] round = new long[works.length];
            for (int k = 0; k < works.length; k++) {
                long start = System.nanoTime();
                sink += works[k].run();
                round[k] = System.nanoTime() - start;
            }
            rounds.add(round);
        } while (!quick && (rounds.size() < MIN_ROUNDS || System.nanoTime() < measureEnd));
        long[][] byWork = new long[works.length][rounds.size()];
        for (int r = 0; r < rounds.size(); r++) {
            for (int k = 0; k < works.length; k++) {
                byWork[k][r] = rounds.get(r)[k];
            }
        }
        return byWork;
    }

    /**
     * A recorded trip as the application hands it over: a drive through a street grid, one GPS
     * fix a second at 8 to 16 m/s with a few metres of noise, a CORNERING point at each turn (every
     * 500 to 2000 m, so about 1 % of the points) and now and then an EVENT point for hard braking.
     */
    static final class Drive {
        private static final double ORIGIN_LAT = 39.7392;
        private static final double ORIGIN_LNG = -104.9903;
        private static final double METRES_PER_DEGREE_LAT = 111_195.0;
        private static final double METRES_PER_DEGREE_LNG =
                METRES_PER_DEGREE_LAT * Math.cos(Math.toRadians(ORIGIN_LAT));
        private static final double BLOCK_METRES = 500.0;
        private static final long START_MS = 1_718_000_000_000L;

        private Drive() {}

        static ArrayList<RoadEventPoint> simulate(int count, long seed) {
            Random random = new Random(seed);
            ArrayList<RoadEventPoint> points = new ArrayList<>(count);
            double x = 0.0;
            double y = 0.0;
            int heading = 0;  // 0 east, 1 north, 2 west, 3 south
            double toCorner = BLOCK_METRES * (1 + random.nextInt(4));
            long time = START_MS;
            while (points.size() < count) {
                double speed = 8.0 + 8.0 * random.nextDouble();
                PointType type = random.nextInt(500) == 0 ? PointType.EVENT : PointType.GPS_FIX;
                toCorner -= speed;
                if (toCorner <= 0) {
                    heading = (heading + (random.nextBoolean() ? 1 : 3)) % 4;
                    toCorner = BLOCK_METRES * (1 + random.nextInt(4));
                    type = PointType.CORNERING;
                }
                x += heading == 0 ? speed : heading == 2 ? -speed : 0.0;
                y += heading == 1 ? speed : heading == 3 ? -speed : 0.0;
                double lat = ORIGIN_LAT
                        + (y + 3.0 * random.nextGaussian()) / METRES_PER_DEGREE_LAT;
                double lng = ORIGIN_LNG
                        + (x + 3.0 * random.nextGaussian()) / METRES_PER_DEGREE_LNG;
                points.add(new RoadEventPoint(lat, lng, time, speed, type));
                time += 1000L;
            }
            return points;
        }

        static int corneringCount(ArrayList<RoadEventPoint> trip) {
            int count = 0;
            for (RoadEventPoint point : trip) {
                if (point.getMtype() == PointType.CORNERING) {
                    count++;
                }
            }
            return count;
        }

        static int gpsFixCount(ArrayList<RoadEventPoint> trip) {
            int count = 0;
            for (RoadEventPoint point : trip) {
                if (point.getMtype() == PointType.GPS_FIX) {
                    count++;
                }
            }
            return count;
        }
    }
}

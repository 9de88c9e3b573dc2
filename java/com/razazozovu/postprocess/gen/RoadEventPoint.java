package com.razazozovu.postprocess.gen;

import java.util.Objects;

/**
 * One recorded sample of a trip: position in degrees, time in milliseconds, speed in metres per
 * second and the kind of point. Nothing is validated; a coordinate of exactly 0 or -1 marks a
 * sample without a usable location.
 */
public final class RoadEventPoint {

    final double mLat;

    final double mLng;

    final long mTime;

    final double mSpeed;

    final PointType mMtype;

    public RoadEventPoint(double lat, double lng, long time, double speed, PointType mtype) {
        this.mLat = lat;
        this.mLng = lng;
        this.mTime = time;
        this.mSpeed = speed;
        this.mMtype = mtype;
    }

    /** Latitude, degrees. */
    public double getLat() {
        return mLat;
    }

    /** Longitude, degrees. */
    public double getLng() {
        return mLng;
    }

    /** Sample time, milliseconds. */
    public long getTime() {
        return mTime;
    }

    /** Speed, metres per second. */
    public double getSpeed() {
        return mSpeed;
    }

    /** Kind of point; the library rejects null with a java.lang.Error. */
    public PointType getMtype() {
        return mMtype;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) return true;
        if (!(obj instanceof RoadEventPoint)) return false;
        RoadEventPoint other = (RoadEventPoint) obj;
        return Double.compare(mLat, other.mLat) == 0
                && Double.compare(mLng, other.mLng) == 0
                && mTime == other.mTime
                && Double.compare(mSpeed, other.mSpeed) == 0
                && mMtype == other.mMtype;
    }

    @Override
    public int hashCode() {
        int hash = 17;
        hash = hash * 31 + Double.hashCode(mLat);
        hash = hash * 31 + Double.hashCode(mLng);
        hash = hash * 31 + Long.hashCode(mTime);
        hash = hash * 31 + Double.hashCode(mSpeed);
        hash = hash * 31 + Objects.hashCode(mMtype);
        return hash;
    }

    @Override
    public String toString() {
        return "RoadEventPoint{mLat=" + mLat + ", mLng=" + mLng + ", mTime=" + mTime
                + ", mSpeed=" + mSpeed + ", mMtype=" + mMtype + "}";
    }
}

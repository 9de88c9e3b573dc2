package com.razazozovu.postprocess.gen;

/** A location of a road-directions request: position (degrees) and speed (m/s) of a trip point. */
public final class LatLng {

    final double mLat;

    final double mLng;

    final double mSpeed;

    public LatLng(double lat, double lng, double speed) {
        this.mLat = lat;
        this.mLng = lng;
        this.mSpeed = speed;
    }

    /** Latitude, degrees. */
    public double getLat() {
        return mLat;
    }

    /** Longitude, degrees. */
    public double getLng() {
        return mLng;
    }

    /** Speed at the point, metres per second. */
    public double getSpeed() {
        return mSpeed;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) return true;
        if (!(obj instanceof LatLng)) return false;
        LatLng other = (LatLng) obj;
        return Double.compare(mLat, other.mLat) == 0
                && Double.compare(mLng, other.mLng) == 0
                && Double.compare(mSpeed, other.mSpeed) == 0;
    }

    @Override
    public int hashCode() {
        int hash = 17;
        hash = hash * 31 + Double.hashCode(mLat);
        hash = hash * 31 + Double.hashCode(mLng);
        hash = hash * 31 + Double.hashCode(mSpeed);
        return hash;
    }

    @Override
    public String toString() {
        return "LatLng{mLat=" + mLat + ", mLng=" + mLng + ", mSpeed=" + mSpeed + "}";
    }
}

package com.razazozovu.postprocess.gen;

import java.util.Objects;

/** Input of the transportation classifier besides the trip's points. */
public final class TransportationParams {

    final int mExpectedGPSPointCount;

    final TransportationType mTransportationType;

    public TransportationParams(int expectedGPSPointCount, TransportationType transportationType) {
        this.mExpectedGPSPointCount = expectedGPSPointCount;
        this.mTransportationType = transportationType;
    }

    /** How many GPS fixes the trip should have had. */
    public int getExpectedGPSPointCount() {
        return mExpectedGPSPointCount;
    }

    /** Carried, not read by the classifier; the library rejects null with a java.lang.Error. */
    public TransportationType getTransportationType() {
        return mTransportationType;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) return true;
        if (!(obj instanceof TransportationParams)) return false;
        TransportationParams other = (TransportationParams) obj;
        return mExpectedGPSPointCount == other.mExpectedGPSPointCount
                && mTransportationType == other.mTransportationType;
    }

    @Override
    public int hashCode() {
        int hash = 17;
        hash = hash * 31 + mExpectedGPSPointCount;
        hash = hash * 31 + Objects.hashCode(mTransportationType);
        return hash;
    }

    @Override
    public String toString() {
        return "TransportationParams{mExpectedGPSPointCount=" + mExpectedGPSPointCount
                + ", mTransportationType=" + mTransportationType + "}";
    }
}

package com.razazozovu.postprocess.gen;

import java.util.Objects;

/** One entry of the transportation classifier's answer. */
public final class TransportationResult {

    final TransportationType mType;

    final double mConfidence;

    public TransportationResult(TransportationType type, double confidence) {
        this.mType = type;
        this.mConfidence = confidence;
    }

    public TransportationType getType() {
        return mType;
    }

    /** From 0 up to the minimum-confidence setting, or 1.0 for the motion activity. */
    public double getConfidence() {
        return mConfidence;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) return true;
        if (!(obj instanceof TransportationResult)) return false;
        TransportationResult other = (TransportationResult) obj;
        return mType == other.mType && Double.compare(mConfidence, other.mConfidence) == 0;
    }

    @Override
    public int hashCode() {
        int hash = 17;
        hash = hash * 31 + Objects.hashCode(mType);
        hash = hash * 31 + Double.hashCode(mConfidence);
        return hash;
    }

    @Override
    public String toString() {
        return "TransportationResult{mType=" + mType + ", mConfidence=" + mConfidence + "}";
    }
}

package com.razazozovu.postprocess.gen;

/** The trip score message: partial and total scores and the trip's start and end. */
public final class ScoreRec {

    final int mAccelScore;

    final int mCorneringScore;

    final int mFuelScore;

    final int mTotalScore;

    final long mConfirmTripEndedTimestamp;

    final double mEndLat;

    final double mEndLongit;

    final long mEndTime;

    final long mStartTime;

    final double mStartLat;

    final double mStartLongit;

    public ScoreRec(
            int accelScore,
            int corneringScore,
            int fuelScore,
            int totalScore,
            long confirmTripEndedTimestamp,
            double endLat,
            double endLongit,
            long endTime,
            long startTime,
            double startLat,
            double startLongit) {
        this.mAccelScore = accelScore;
        this.mCorneringScore = corneringScore;
        this.mFuelScore = fuelScore;
        this.mTotalScore = totalScore;
        this.mConfirmTripEndedTimestamp = confirmTripEndedTimestamp;
        this.mEndLat = endLat;
        this.mEndLongit = endLongit;
        this.mEndTime = endTime;
        this.mStartTime = startTime;
        this.mStartLat = startLat;
        this.mStartLongit = startLongit;
    }

    /** Speed changes and hard braking, 0..100. */
    public int getAccelScore() {
        return mAccelScore;
    }

    /** Hard cornering, 0..100. */
    public int getCorneringScore() {
        return mCorneringScore;
    }

    /** 100 minus the difficulty score. */
    public int getFuelScore() {
        return mFuelScore;
    }

    /** Weighted sum of the parts, 0..100. */
    public int getTotalScore() {
        return mTotalScore;
    }

    /** As given to calcScore, milliseconds. */
    public long getConfirmTripEndedTimestamp() {
        return mConfirmTripEndedTimestamp;
    }

    /** Degrees. */
    public double getEndLat() {
        return mEndLat;
    }

    /** Degrees. */
    public double getEndLongit() {
        return mEndLongit;
    }

    /** Evaluation instant, milliseconds. */
    public long getEndTime() {
        return mEndTime;
    }

    /** Trip start, milliseconds. */
    public long getStartTime() {
        return mStartTime;
    }

    /** Degrees. */
    public double getStartLat() {
        return mStartLat;
    }

    /** Degrees. */
    public double getStartLongit() {
        return mStartLongit;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) return true;
        if (!(obj instanceof ScoreRec)) return false;
        ScoreRec other = (ScoreRec) obj;
        return mAccelScore == other.mAccelScore
                && mCorneringScore == other.mCorneringScore
                && mFuelScore == other.mFuelScore
                && mTotalScore == other.mTotalScore
                && mConfirmTripEndedTimestamp == other.mConfirmTripEndedTimestamp
                && Double.compare(mEndLat, other.mEndLat) == 0
                && Double.compare(mEndLongit, other.mEndLongit) == 0
                && mEndTime == other.mEndTime
                && mStartTime == other.mStartTime
                && Double.compare(mStartLat, other.mStartLat) == 0
                && Double.compare(mStartLongit, other.mStartLongit) == 0;
    }

    @Override
    public int hashCode() {
        int hash = 17;
        hash = hash * 31 + mAccelScore;
        hash = hash * 31 + mCorneringScore;
        hash = hash * 31 + mFuelScore;
        hash = hash * 31 + mTotalScore;
        hash = hash * 31 + Long.hashCode(mConfirmTripEndedTimestamp);
        hash = hash * 31 + Double.hashCode(mEndLat);
        hash = hash * 31 + Double.hashCode(mEndLongit);
        hash = hash * 31 + Long.hashCode(mEndTime);
        hash = hash * 31 + Long.hashCode(mStartTime);
        hash = hash * 31 + Double.hashCode(mStartLat);
        hash = hash * 31 + Double.hashCode(mStartLongit);
        return hash;
    }

    @Override
    public String toString() {
        return "ScoreRec{"
                + "mAccelScore=" + mAccelScore + ", "
                + "mCorneringScore=" + mCorneringScore + ", "
                + "mFuelScore=" + mFuelScore + ", "
                + "mTotalScore=" + mTotalScore + ", "
                + "mConfirmTripEndedTimestamp=" + mConfirmTripEndedTimestamp + ", "
                + "mEndLat=" + mEndLat + ", "
                + "mEndLongit=" + mEndLongit + ", "
                + "mEndTime=" + mEndTime + ", "
                + "mStartTime=" + mStartTime + ", "
                + "mStartLat=" + mStartLat + ", "
                + "mStartLongit=" + mStartLongit
                + "}";
    }
}

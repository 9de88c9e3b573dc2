package com.razazozovu.postprocess.gen;

import java.util.ArrayList;

/**
 * Builds road-directions requests from primitive arrays for the native library, which hands
 * them over in one call instead of a JNI call for every location and list. Called by the library
 * only.
 */
final class LatLngArrays {

    private LatLngArrays() {}

    /**
     * The requests, lengths[r] locations in request r: latitude, longitude and speed of the k-th
     * location of all, in order, are latLngSpeeds[3k], [3k + 1] and [3k + 2]. Every list is made
     * with its exact size as capacity.
     */
    static ArrayList<ArrayList<LatLng>> requests(double[] latLngSpeeds, int[] lengths) {
        ArrayList<ArrayList<LatLng>> requests = new ArrayList<>(lengths.length);
        int k = 0;
        for (int length : lengths) {
            ArrayList<LatLng> request = new ArrayList<>(length);
            for (int end = k + 3 * length; k < end; k += 3) {
                request.add(new LatLng(latLngSpeeds[k], latLngSpeeds[k + 1], latLngSpeeds[k + 2]));
            }
            requests.add(request);
        }
        return requests;
    }
}

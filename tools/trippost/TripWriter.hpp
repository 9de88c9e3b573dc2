// Writes a trip as CSV or GPX 1.1, in the forms TripReader reads back
// exactly (numbers in their shortest exact form, times in milliseconds).
#pragma once

#include <string>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

namespace trippost {

// The namespace of the project's own GPX extension elements.
constexpr const char* kTripGpxNamespace = "https://razazozovu.com/xmlschemas/trip/1";

std::string tripToCsv(const std::vector<razazozovu::RoadEventPoint>& points);
// Valid GPX 1.1: one track, one segment; the type in <type>, the speed (m/s)
// in <extensions><trip:speed>, trip being kTripGpxNamespace.
std::string tripToGpx(const std::vector<razazozovu::RoadEventPoint>& points);

}  // namespace trippost

// Writes a trip as CSV or GPX 1.1, in the forms TripReader reads back
// exactly (numbers in their shortest exact form, times in milliseconds).
#pragma once

#include <string>
#include <vector>

#include "razazozovu/RoadEventPoint.hpp"

namespace trippost {

std::string tripToCsv(const std::vector<razazozovu::RoadEventPoint>& points);
// One track, one segment; the type in <type>, the speed (m/s) in <extensions><speed>.
std::string tripToGpx(const std::vector<razazozovu::RoadEventPoint>& points);

}  // namespace trippost

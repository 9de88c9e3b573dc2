/*
 * Builds the paths of the Gothenburg extract's roads file and its Routino database.
 */
#include "RoadCity.hpp"

namespace sim {

RoadCityFiles gothenburgFiles(const std::string& cityDirectory) {
  return {cityDirectory + "/roads.geojson", cityDirectory, "gothenburg"};
}

}  // namespace sim

// A real city: its road network (for drawing and for placing drives and
// faults) and a router over the same roads, loaded from the files
// scripts/fetch-city.sh makes.
#pragma once

#include <memory>
#include <string>

#include "RoadNetwork.hpp"
#include "RoutinoRouter.hpp"

namespace sim {

struct RoadCityFiles {
  std::string roads;              // the GeoJSON extract
  std::string databaseDirectory;  // the Routino database: databaseDirectory/databasePrefix-*.mem
  std::string databasePrefix;
};

// The files of the whole Gothenburg extract in the folder fetch-city.sh
// fills (build/city/gothenburg under the source tree).
RoadCityFiles gothenburgFiles(const std::string& cityDirectory);

class RoadCity {
 public:
  // Throws std::runtime_error naming the file that cannot be loaded.
  explicit RoadCity(const RoadCityFiles& files)
      : network_(RoadNetwork::read(files.roads)),
        router_(std::make_unique<RoutinoRouter>(files.databaseDirectory, files.databasePrefix)) {}

  const RoadNetwork& network() const { return network_; }
  RoutinoRouter& router() { return *router_; }

 private:
  RoadNetwork network_;
  std::unique_ptr<RoutinoRouter> router_;
};

}  // namespace sim

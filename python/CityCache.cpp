/*
 * Keeps every loaded city for the whole process in a map keyed by city name and resolved folder.
 */
#include "CityCache.hpp"

#include <map>
#include <memory>
#include <utility>

namespace razpy {

const trippost::CityChoice& loadedCity(const std::string& city, const std::string& directory) {
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<trippost::CityChoice>>
      cities;
  trippost::CityOptions options;
  options.city = city;
  options.directory = directory.empty() ? trippost::defaultCityDirectory() : directory;
  std::unique_ptr<trippost::CityChoice>& loaded = cities[{options.city, options.directory}];
  // If the constructor throws, the entry stays null and the next call retries the load.
  if (!loaded) loaded = std::make_unique<trippost::CityChoice>(options);
  return *loaded;
}

}  // namespace razpy

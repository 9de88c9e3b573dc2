// plan and demo: the subcommands that run trips through the
// important-points facade.
#include <nlohmann/json.hpp>

#include "Commands.hpp"
#include "DemoReport.hpp"
#include "GeoJsonWriter.hpp"
#include "JsonValues.hpp"
#include "MapLayers.hpp"
#include "SvgWriter.hpp"
#include "TextFile.hpp"
#include "TextValues.hpp"
#include "TripReader.hpp"
#include "razazozovu/ListImportantPointsInterface.hpp"

namespace trippost {

namespace {

using nlohmann::json;
using razazozovu::LatLng;
using razazozovu::ListImportantPointsInterface;
using razazozovu::RoadEventPoint;

}  // namespace

// Reads the trip and gives it to the facade that get() returns. It prints the chosen indices and
// requests as JSON, writing the optional GeoJSON before the printout.
void runPlan(const PlanOptions& options, std::ostream& out) {
  const std::vector<RoadEventPoint> points = readTrip(options.trip);
  const std::shared_ptr<ListImportantPointsInterface> facade = ListImportantPointsInterface::get();
  facade->setRoadEventPoints(points);
  const std::vector<int64_t> indices = facade->getImportantPointIndices();
  const std::vector<std::vector<LatLng>> requests = facade->getImportantPoints();

  json important = json::array();
  for (int64_t index : indices) {
    // at() throws if the facade returns an index outside the trip.
    const RoadEventPoint& p = points.at(static_cast<size_t>(index));
    important.push_back({{"index", index},
                         {"lat", p.lat},
                         {"lng", p.lng},
                         {"speed", p.speed},
                         {"type", pointTypeName(p.mtype)}});
  }
  json requestList = json::array();
  size_t legs = 0;
  for (const std::vector<LatLng>& request : requests) {
    json list = json::array();
    for (const LatLng& p : request) list.push_back(latLngJson(p));
    requestList.push_back(list);
    // A request of n points has n-1 legs, and an empty one counts 0 instead of wrapping size_t.
    // Requests of 3, 1 and 0 points give 2 legs.
    legs += request.empty() ? 0 : request.size() - 1;
  }
  const json plan = {{"trip", options.trip},
                     {"points", points.size()},
                     {"importantPoints", important},
                     {"requests", requestList},
                     {"legs", legs}};
  // Only the trip, important points and requests are filled, so the other layers of the GeoJSON
  // stay empty.
  if (!options.geojson.empty()) {
    MapLayers layers;
    layers.trip = points;
    layers.importantIndices = indices;
    layers.requests = requests;
    writeTextFileAtomically(options.geojson, mapGeoJson(layers));
  }
  out << plan.dump(2) << "\n";
}

// Simulates one trip in the chosen city, writes its SVG picture and optional GeoJSON, then prints
// either the report as JSON or a summary.
void runDemo(const DemoOptions& options, std::ostream& out) {
  const CityChoice city(options.city);
  const DemoReport report = makeDemoReport(options, city);
  const MapLayers layers = demoLayers(report);
  // A real city draws its road network; otherwise the trip's street grid is drawn.
  const MapStreets streets =
      report.realCity ? networkStreets(city.realCity()->network()) : gridStreets(*report.trip.grid);
  // Both files are gathered and committed together before anything is printed.
  OutputFiles files;
  files.add(options.svg, mapSvg(layers, &streets, demoCaption(report)));
  if (!options.geojson.empty()) files.add(options.geojson, mapGeoJson(layers));
  files.commit();

  // With JSON output the report alone is printed, without file paths or attribution.
  if (options.json) {
    out << demoJson(report).dump(2) << "\n";
    return;
  }
  out << "trippost demo: one simulated trip through the whole loop\n";
  for (const std::string& text : demoSummaryLines(report)) out << "  " << text << "\n";
  out << "  picture       " << options.svg << "\n";
  // The attribution is printed only for a real city, whose streets carry one.
  if (report.realCity) out << "  map data      " << streets.attribution << "\n";
  if (!options.geojson.empty()) out << "  map           " << options.geojson << "\n";
}

}  // namespace trippost

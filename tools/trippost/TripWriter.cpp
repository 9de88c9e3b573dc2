/*
 * Turns a list of trip points into the CSV or GPX 1.1 text that the trip reader parses back. CSV
 * is built by string concatenation, one line per point; GPX is built as a pugixml tree with one
 * track and one segment, then serialised. An empty list yields only the header, or an empty
 * segment.
 */
#include "TripWriter.hpp"

#include <pugixml.hpp>
#include <sstream>

#include "TextValues.hpp"
#include "TripReader.hpp"

namespace trippost {

std::string tripToCsv(const std::vector<razazozovu::RoadEventPoint>& points) {
  // The columns follow the order the CSV reader expects, and the type is written by name rather
  // than by code.
  std::string text = "lat,lng,time,speed,type\n";
  for (const razazozovu::RoadEventPoint& p : points) {
    text += formatNumber(p.lat) + "," + formatNumber(p.lng) + "," + std::to_string(p.time) + "," +
            formatNumber(p.speed) + "," + pointTypeName(p.mtype) + "\n";
  }
  return text;
}

std::string tripToGpx(const std::vector<razazozovu::RoadEventPoint>& points) {
  pugi::xml_document document;
  pugi::xml_node gpx = document.append_child("gpx");
  gpx.append_attribute("version") = "1.1";
  gpx.append_attribute("creator") = "trippost";
  gpx.append_attribute("xmlns") = "http://www.topografix.com/GPX/1/1";
  // Binding the trip prefix puts the speed element below in kTripGpxNamespace, one of the
  // namespaces the reader accepts.
  gpx.append_attribute("xmlns:trip") = kTripGpxNamespace;
  pugi::xml_node segment = gpx.append_child("trk").append_child("trkseg");
  for (const razazozovu::RoadEventPoint& p : points) {
    pugi::xml_node point = segment.append_child("trkpt");
    point.append_attribute("lat") = formatDecimal(p.lat).c_str();
    point.append_attribute("lon") = formatDecimal(p.lng).c_str();
    point.append_child("time").text() = formatIsoTime(p.time).c_str();
    point.append_child("type").text() = pointTypeName(p.mtype);
    point.append_child("extensions").append_child("trip:speed").text() =
        formatNumber(p.speed).c_str();
  }
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The declaration is written by hand above, so pugixml's own is turned off to keep it from
  // appearing twice. Children are indented by two spaces.
  document.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
  return out.str();
}

}  // namespace trippost

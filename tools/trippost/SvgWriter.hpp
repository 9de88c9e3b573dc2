// An SVG picture of one trip: the city's roads (by class in a real city, with
// the data's attribution), the road actually driven, the recorded trip with
// its start, end and direction of travel, the final road route, the important
// points, the suspected places, the removed points and the GPS faults (labelled
// with their trip indices, faults with their kind, labels kept apart), with a
// legend, a scale bar and a few lines of summary. The map shows the trip and a
// margin of the roads around it. Self-contained (no script, no external font
// or image); opens in any browser.
#pragma once

#include <string>
#include <vector>

#include "MapLayers.hpp"
#include "MapStreets.hpp"

namespace trippost {

struct SvgCaption {
  std::string title;
  std::vector<std::string> lines;  // summary lines under the legend
};

// `streets` may be null (none drawn; the frame is then centred on the trip).
std::string mapSvg(const MapLayers& layers, const MapStreets* streets, const SvgCaption& caption);

}  // namespace trippost

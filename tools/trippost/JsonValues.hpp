// The JSON forms of the library's records shared by several subcommands.
#pragma once

#include <nlohmann/json.hpp>

#include "razazozovu/LatLng.hpp"
#include "razazozovu/ScoreRec.hpp"
#include "razazozovu/TransportationResult.hpp"

namespace trippost {

nlohmann::json scoreJson(const razazozovu::ScoreRec& score);
nlohmann::json latLngJson(const razazozovu::LatLng& point);
nlohmann::json transportationJson(const razazozovu::TransportationResult& result);

}  // namespace trippost

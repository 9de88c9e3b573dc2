// The process-wide variables behind TripDirectionSettings and
// ZudediZaradSettings, constant-initialised with their defaults.
//
// Read and write them through the settings classes; they are declared here
// for the settings implementation and for tests that check the defaults.
#pragma once

#include <cstdint>

#include "razazozovu/Export.hpp"
#include "razazozovu/TransportationType.hpp"

namespace razazozovu {

// Trip-directions pipeline.
extern RAZAZOZOVU_EXPORT bool debug_mode;
extern RAZAZOZOVU_EXPORT double coord_distance_coef;
extern RAZAZOZOVU_EXPORT double significantly_big_coef;
extern RAZAZOZOVU_EXPORT double min_speed;
extern RAZAZOZOVU_EXPORT double cornering_coord_distance_coef;
extern RAZAZOZOVU_EXPORT double cornering_significantly_big_coef;
extern RAZAZOZOVU_EXPORT int32_t edgePriorityPointsCount;
extern RAZAZOZOVU_EXPORT int32_t maxRequestCount;
extern RAZAZOZOVU_EXPORT double maxTurnsOnStraightRoad;
extern RAZAZOZOVU_EXPORT double significantlyBigTurnsScore;
extern RAZAZOZOVU_EXPORT double slightTurnFactor;
extern RAZAZOZOVU_EXPORT int32_t corneringPointCount;
extern RAZAZOZOVU_EXPORT bool burst_cleaning;
extern RAZAZOZOVU_EXPORT int32_t burst_max_fixes;
extern RAZAZOZOVU_EXPORT double burst_offset_metres;
extern RAZAZOZOVU_EXPORT double neighbour_agreement_metres;
extern RAZAZOZOVU_EXPORT double neighbour_agreement_fraction;
extern RAZAZOZOVU_EXPORT bool speed_cleaning;
extern RAZAZOZOVU_EXPORT double speed_cleaning_factor;
extern RAZAZOZOVU_EXPORT double speed_cleaning_min_speed;
extern RAZAZOZOVU_EXPORT bool stop_drift_cleaning;
extern RAZAZOZOVU_EXPORT double stop_drift_max_speed;
extern RAZAZOZOVU_EXPORT int32_t stop_drift_min_fixes;
extern RAZAZOZOVU_EXPORT double stop_drift_radius;

// Transportation classifier.
extern RAZAZOZOVU_EXPORT int32_t partialGPSPointPercentage;
extern RAZAZOZOVU_EXPORT int32_t gpsFixInterval;
extern RAZAZOZOVU_EXPORT int64_t subwayDistanceThreshold;
extern RAZAZOZOVU_EXPORT TransportationType transportType;
extern RAZAZOZOVU_EXPORT int64_t planeSpeedThreshold;
extern RAZAZOZOVU_EXPORT int64_t planeHighSpeedPointsCount;
extern RAZAZOZOVU_EXPORT double minConfidencThreshold;

}  // namespace razazozovu

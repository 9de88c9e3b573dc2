/*
 * Accessor pairs over the trip-directions variables, which are defined here with their defaults.
 * Each getter reads and each setter overwrites the shared global directly, with no range or sign
 * check and no locking. A value once set holds for the whole process and is seen by the next read;
 * the greedy selection reads the edge and cornering counts anew on each call.
 */
#include "razazozovu/TripDirectionSettings.hpp"

#include "settings/SettingsVariables.hpp"

namespace razazozovu {

// Constant initialisers, so every default is in place before any dynamic initialisation runs and
// needs no ordering against other globals; nothing later restores these defaults.
bool debug_mode = false;
double coord_distance_coef = 1.5;
double significantly_big_coef = 1.6;
double min_speed = 1.0;
double cornering_coord_distance_coef = 1.8;
double cornering_significantly_big_coef = 1.75;
// Read as E by the greedy selection on each call: zero leaves no edge zones, a value above half
// its bound is cut to (bound + 1) / 2, and a negative value means the simple selection when that
// fits the bound and otherwise acts as 0. getEdgePoints uses it as the number of positions it
// visits, so zero or a negative value visits none.
int32_t edgePriorityPointsCount = 12;
int32_t maxRequestCount = 7;
double maxTurnsOnStraightRoad = 1.5;
double significantlyBigTurnsScore = 4.0;
double slightTurnFactor = 0.5;
// The greedy cornering layer's look-back K: a candidate goes to that layer when a CORNERING point
// lies at most this many trip points before it. Zero or a negative value becomes 0, and since the
// last CORNERING point is always at an earlier position, that leaves the layer empty.
int32_t corneringPointCount = 2;
bool burst_cleaning = false;
int32_t burst_max_fixes = 10;
double burst_offset_metres = 15.0;
double neighbour_agreement_metres = 8.0;
double neighbour_agreement_fraction = 0.1;
bool speed_cleaning = false;
double speed_cleaning_factor = 2.0;
double speed_cleaning_min_speed = 15.0;
bool stop_drift_cleaning = false;
double stop_drift_max_speed = 1.0;
int32_t stop_drift_min_fixes = 3;
double stop_drift_radius = 15.0;

bool TripDirectionSettings::isDebugMode() { return debug_mode; }
void TripDirectionSettings::setDebugMode(bool value) { debug_mode = value; }
double TripDirectionSettings::getCoordDistanceCoef() { return coord_distance_coef; }
void TripDirectionSettings::setCoordDistanceCoef(double value) { coord_distance_coef = value; }
double TripDirectionSettings::getSignificantlyBigCoef() { return significantly_big_coef; }
void TripDirectionSettings::setSignificantlyBigCoef(double value) {
  significantly_big_coef = value;
}
double TripDirectionSettings::getMinSpeed() { return min_speed; }
void TripDirectionSettings::setMinSpeed(double value) { min_speed = value; }
double TripDirectionSettings::getCorneringCoordDistanceCoef() {
  return cornering_coord_distance_coef;
}
void TripDirectionSettings::setCorneringCoordDistanceCoef(double value) {
  cornering_coord_distance_coef = value;
}
double TripDirectionSettings::getCorneringSignificantlyBigCoef() {
  return cornering_significantly_big_coef;
}
void TripDirectionSettings::setCorneringSignificantlyBigCoef(double value) {
  cornering_significantly_big_coef = value;
}
int32_t TripDirectionSettings::getEdgePriorityPointsCount() { return edgePriorityPointsCount; }
// Stored as given: setEdgePriorityPointsCount(-1) stores -1, and only the readers decide what a
// negative value means.
void TripDirectionSettings::setEdgePriorityPointsCount(int32_t value) {
  edgePriorityPointsCount = value;
}
int32_t TripDirectionSettings::getMaxRequestCount() { return maxRequestCount; }
void TripDirectionSettings::setMaxRequestCount(int32_t value) { maxRequestCount = value; }
// The accessor names differ from the variable's: this pair reads and writes
// maxTurnsOnStraightRoad.
double TripDirectionSettings::getStraightRoadMaxTurnScore() { return maxTurnsOnStraightRoad; }
void TripDirectionSettings::setStraightRoadMaxTurnScore(double value) {
  maxTurnsOnStraightRoad = value;
}
double TripDirectionSettings::getSignificantlyBigTurnsScore() { return significantlyBigTurnsScore; }
void TripDirectionSettings::setSignificantlyBigTurnsScore(double value) {
  significantlyBigTurnsScore = value;
}
double TripDirectionSettings::getSlightTurnFactor() { return slightTurnFactor; }
void TripDirectionSettings::setSlightTurnFactor(double value) { slightTurnFactor = value; }
int32_t TripDirectionSettings::getCorneringPointCount() { return corneringPointCount; }
void TripDirectionSettings::setCorneringPointCount(int32_t value) { corneringPointCount = value; }
// Each switch and its parameters are set separately; setting a parameter such as burst_max_fixes
// leaves burst_cleaning as it is.
bool TripDirectionSettings::isBurstCleaning() { return burst_cleaning; }
void TripDirectionSettings::setBurstCleaning(bool value) { burst_cleaning = value; }
int32_t TripDirectionSettings::getBurstMaxFixes() { return burst_max_fixes; }
void TripDirectionSettings::setBurstMaxFixes(int32_t value) { burst_max_fixes = value; }
double TripDirectionSettings::getBurstOffsetMetres() { return burst_offset_metres; }
void TripDirectionSettings::setBurstOffsetMetres(double value) { burst_offset_metres = value; }
double TripDirectionSettings::getNeighbourAgreementMetres() { return neighbour_agreement_metres; }
void TripDirectionSettings::setNeighbourAgreementMetres(double value) {
  neighbour_agreement_metres = value;
}
double TripDirectionSettings::getNeighbourAgreementFraction() {
  return neighbour_agreement_fraction;
}
void TripDirectionSettings::setNeighbourAgreementFraction(double value) {
  neighbour_agreement_fraction = value;
}
bool TripDirectionSettings::isSpeedCleaning() { return speed_cleaning; }
void TripDirectionSettings::setSpeedCleaning(bool value) { speed_cleaning = value; }
double TripDirectionSettings::getSpeedCleaningFactor() { return speed_cleaning_factor; }
void TripDirectionSettings::setSpeedCleaningFactor(double value) { speed_cleaning_factor = value; }
double TripDirectionSettings::getSpeedCleaningMinSpeed() { return speed_cleaning_min_speed; }
void TripDirectionSettings::setSpeedCleaningMinSpeed(double value) {
  speed_cleaning_min_speed = value;
}
bool TripDirectionSettings::isStopDriftCleaning() { return stop_drift_cleaning; }
void TripDirectionSettings::setStopDriftCleaning(bool value) { stop_drift_cleaning = value; }
double TripDirectionSettings::getStopDriftMaxSpeed() { return stop_drift_max_speed; }
void TripDirectionSettings::setStopDriftMaxSpeed(double value) { stop_drift_max_speed = value; }
int32_t TripDirectionSettings::getStopDriftMinFixes() { return stop_drift_min_fixes; }
void TripDirectionSettings::setStopDriftMinFixes(int32_t value) { stop_drift_min_fixes = value; }
double TripDirectionSettings::getStopDriftRadius() { return stop_drift_radius; }
void TripDirectionSettings::setStopDriftRadius(double value) { stop_drift_radius = value; }

}  // namespace razazozovu

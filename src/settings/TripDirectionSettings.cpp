#include "razazozovu/TripDirectionSettings.hpp"

#include "settings/SettingsVariables.hpp"

namespace razazozovu {

bool debug_mode = false;
double coord_distance_coef = 1.5;
double significantly_big_coef = 1.6;
double min_speed = 1.0;
double cornering_coord_distance_coef = 1.8;
double cornering_significantly_big_coef = 1.75;
int32_t edgePriorityPointsCount = 12;
int32_t maxRequestCount = 7;
double maxTurnsOnStraightRoad = 1.5;
double significantlyBigTurnsScore = 4.0;
double slightTurnFactor = 0.5;
int32_t corneringPointCount = 2;

bool TripDirectionSettings::isDebugMode() { return debug_mode; }
void TripDirectionSettings::setDebugMode(bool value) { debug_mode = value; }
double TripDirectionSettings::getCoordDistanceCoef() { return coord_distance_coef; }
void TripDirectionSettings::setCoordDistanceCoef(double value) { coord_distance_coef = value; }
double TripDirectionSettings::getSignificantlyBigCoef() { return significantly_big_coef; }
void TripDirectionSettings::setSignificantlyBigCoef(double value) { significantly_big_coef = value; }
double TripDirectionSettings::getMinSpeed() { return min_speed; }
void TripDirectionSettings::setMinSpeed(double value) { min_speed = value; }
double TripDirectionSettings::getCorneringCoordDistanceCoef() { return cornering_coord_distance_coef; }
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
void TripDirectionSettings::setEdgePriorityPointsCount(int32_t value) {
  edgePriorityPointsCount = value;
}
int32_t TripDirectionSettings::getMaxRequestCount() { return maxRequestCount; }
void TripDirectionSettings::setMaxRequestCount(int32_t value) { maxRequestCount = value; }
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

}  // namespace razazozovu

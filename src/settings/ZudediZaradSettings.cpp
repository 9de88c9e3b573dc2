/*
 * Accessor pairs over the transportation-classifier variables, defined here with their defaults;
 * each getter reads and each setter overwrites the shared global directly, unchecked and
 * unsynchronised.
 */
#include "razazozovu/ZudediZaradSettings.hpp"

#include "settings/SettingsVariables.hpp"

namespace razazozovu {

int32_t partialGPSPointPercentage = 70;
int32_t gpsFixInterval = 210;
int64_t subwayDistanceThreshold = 30000;
TransportationType transportType = TransportationType::UNKNOWN;
int64_t planeSpeedThreshold = 75;
int64_t planeHighSpeedPointsCount = 3;
double minConfidencThreshold = 0.8;

// The accessor says Points while the variable says Point; this pair reads and writes
// partialGPSPointPercentage.
int32_t ZudediZaradSettings::getPartialGPSPointsPercentage() { return partialGPSPointPercentage; }
void ZudediZaradSettings::setPartialGPSPointsPercentage(int32_t value) {
  partialGPSPointPercentage = value;
}
int32_t ZudediZaradSettings::getGPSFixInterval() { return gpsFixInterval; }
void ZudediZaradSettings::setGPSFixInterval(int32_t value) { gpsFixInterval = value; }
int64_t ZudediZaradSettings::getSubwayDistanceThreshold() { return subwayDistanceThreshold; }
void ZudediZaradSettings::setSubwayDistanceThreshold(int64_t value) {
  subwayDistanceThreshold = value;
}
// Despite their names, getMotionActivity and setMotionActivity read and write transportType, which
// starts as TransportationType::UNKNOWN.
TransportationType ZudediZaradSettings::getMotionActivity() { return transportType; }
void ZudediZaradSettings::setMotionActivity(TransportationType value) { transportType = value; }
int64_t ZudediZaradSettings::getPlaneSpeedThreshold() { return planeSpeedThreshold; }
void ZudediZaradSettings::setPlaneSpeedThreshold(int64_t value) { planeSpeedThreshold = value; }
int64_t ZudediZaradSettings::getPlaneHighSpeedPointsCount() { return planeHighSpeedPointsCount; }
void ZudediZaradSettings::setPlaneHighSpeedPointsCount(int64_t value) {
  planeHighSpeedPointsCount = value;
}
// The variable is spelt minConfidencThreshold, while its accessors are getMinConfidenceThreshold
// and setMinConfidenceThreshold.
double ZudediZaradSettings::getMinConfidenceThreshold() { return minConfidencThreshold; }
void ZudediZaradSettings::setMinConfidenceThreshold(double value) { minConfidencThreshold = value; }

}  // namespace razazozovu

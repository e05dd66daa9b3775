#pragma once

#include "platform/map_view.h"

namespace morvane {

// Great-circle distance in nautical miles.
double DistanceNm(const GeoPoint& from, const GeoPoint& to);
// Initial course from one point to another, degrees true in [0, 360).
double BearingDeg(const GeoPoint& from, const GeoPoint& to);
// A position the logger can show: within the earth's range, neither the
// -99 of a missing value nor the 0, 0 of no fix.
bool IsFix(double lat, double lon);

} // namespace morvane

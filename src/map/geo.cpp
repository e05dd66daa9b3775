/*
 * Does the sphere's geometry for positions in degrees: distance, initial course, and whether a
 * pair of coordinates counts as a position at all. The functions keep no state, and the first two
 * expect coordinates that IsFix would accept.
 */
#include "map/geo.h"

#include <cmath>
#include <numbers>

namespace morvane {

namespace {

constexpr double kRadians = std::numbers::pi / 180;
constexpr double kEarthRadiusNm = 3440.065;

} // namespace

double DistanceNm(const GeoPoint& from, const GeoPoint& to)
{
    const double dLat = (to.lat - from.lat) * kRadians;
    const double dLon = (to.lon - from.lon) * kRadians;
    // The haversine formula, which stays accurate for very short distances. Squaring the sines
    // also makes 179 to -179 come out as 2 degrees, not 358.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(from.lat * kRadians) *
                                                                   std::cos(to.lat * kRadians) * std::sin(dLon / 2) *
                                                                   std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    return 2 * kEarthRadiusNm * std::asin(std::min(1.0, std::sqrt(h)));
}

double BearingDeg(const GeoPoint& from, const GeoPoint& to)
{
    const double phi1 = from.lat * kRadians;
    const double phi2 = to.lat * kRadians;
    const double dLon = (to.lon - from.lon) * kRadians;
    const double y = std::sin(dLon) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLon);
    const double degrees = std::atan2(y, x) / kRadians;
    // atan2 gives -180 to 180; due west is -90 and becomes 270.
    return std::fmod(degrees + 360, 360);
}

bool IsFix(double lat, double lon)
{
    // NaN passes both range comparisons, hence the isfinite tests. A longitude of -99 is in range
    // and passes when the latitude does.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return false;
    return !(lat == 0 && lon == 0);
}

} // namespace morvane

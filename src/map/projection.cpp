/*
 * Converts between positions and pixels on a Mercator chart and moves the view. ToScreen and ToGeo
 * undo each other within 85 degrees of latitude, and panning, zooming and fitting are built on the
 * same formulas. The view's centre and pixelsPerDegree are all the state there is to change.
 */
#include "map/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;
constexpr double kMaxLat = 85;
constexpr double kMinScale = 1;     // pixels per degree: an ocean on the screen
constexpr double kMaxScale = 40000; // about 11 pixels per 50 m
// A single station still shows some sea around it.
constexpr double kSmallestSpan = 0.05;

double LatitudeOfY(double y) { return (2 * std::atan(std::exp(y / kDegrees)) - std::numbers::pi / 2) * kDegrees; }

} // namespace

double MercatorY(double lat)
{
    // The ordinate grows without bound towards the poles, so latitudes past 85 are drawn at 85.
    // Near the equator y is close to lat; at 60 degrees it is about 75.5.
    const double phi = std::clamp(lat, -kMaxLat, kMaxLat) / kDegrees;
    return std::log(std::tan(std::numbers::pi / 4 + phi / 2)) * kDegrees;
}

ScreenPoint ToScreen(const MapView& view, const GeoPoint& point)
{
    // Screen y grows downwards and latitude upwards, hence the minus in the second term.
    return {view.width / 2.0 + (point.lon - view.centre.lon) * view.pixelsPerDegree,
            view.height / 2.0 - (MercatorY(point.lat) - MercatorY(view.centre.lat)) * view.pixelsPerDegree};
}

GeoPoint ToGeo(const MapView& view, const ScreenPoint& point)
{
    const double y = MercatorY(view.centre.lat) - (point.y - view.height / 2.0) / view.pixelsPerDegree;
    return {LatitudeOfY(y), view.centre.lon + (point.x - view.width / 2.0) / view.pixelsPerDegree};
}

void PanMap(MapView& view, double dx, double dy)
{
    // The centre moves against the drag: 100 pixels to the right at 200 pixels per degree shifts
    // it half a degree west.
    GeoPoint centre = ToGeo(view, {view.width / 2.0 - dx, view.height / 2.0 - dy});
    centre.lat = std::clamp(centre.lat, -kMaxLat, kMaxLat);
    centre.lon = std::clamp(centre.lon, -180.0, 180.0);
    view.centre = centre;
}

void ZoomMap(MapView& view, double factor, const ScreenPoint& around)
{
    // Must be taken at the old scale. The scale then changes about the centre, and the pan brings
    // this position back under the pointer, unless PanMap has to hold the centre at its limits.
    const GeoPoint fixed = ToGeo(view, around);
    view.pixelsPerDegree = std::clamp(view.pixelsPerDegree * factor, kMinScale, kMaxScale);
    const ScreenPoint moved = ToScreen(view, fixed);
    PanMap(view, around.x - moved.x, around.y - moved.y);
}

void FitMap(MapView& view, const std::vector<GeoPoint>& points)
{
    if (points.empty())
        return;
    double south = points[0].lat, north = south, west = points[0].lon, east = west;
    for (const GeoPoint& p : points) {
        south = std::min(south, p.lat);
        north = std::max(north, p.lat);
        west = std::min(west, p.lon);
        east = std::max(east, p.lon);
    }
    // The smallest span also avoids dividing by zero when all points share a longitude or a
    // latitude.
    const double lonSpan = std::max(east - west, kSmallestSpan);
    const double ySpan = std::max(MercatorY(north) - MercatorY(south), kSmallestSpan);
    const double margin = 0.85;
    // The tighter side decides: 800 by 600 pixels over spans of 4 and 2 gives min(200, 300), times
    // 0.85 is 170.
    view.pixelsPerDegree =
        std::clamp(margin * std::min(view.width / lonSpan, view.height / ySpan), kMinScale, kMaxScale);
    // Halfway in Mercator y, not in latitude, so that north and south get equal margins on the
    // screen.
    view.centre = {LatitudeOfY((MercatorY(north) + MercatorY(south)) / 2), (east + west) / 2};
}

} // namespace morvane

#pragma once

#include "platform/map_view.h"

#include <vector>

namespace morvane {

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// The chart's Mercator ordinate of a latitude, in degrees.
double MercatorY(double lat);

ScreenPoint ToScreen(const MapView& view, const GeoPoint& point);
GeoPoint ToGeo(const MapView& view, const ScreenPoint& point);

// Moves the chart by a drag of dx, dy pixels.
void PanMap(MapView& view, double dx, double dy);
// Zooms by the factor, keeping the point under the pointer where it is;
// the scale stays between a whole ocean and a ship's length.
void ZoomMap(MapView& view, double factor, const ScreenPoint& around);
// Centres and scales the chart so that every point shows with a margin;
// with no point the view stays as it is.
void FitMap(MapView& view, const std::vector<GeoPoint>& points);

} // namespace morvane

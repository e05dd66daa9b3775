#pragma once

#include <string>

namespace morvane {

// A point on the earth in decimal degrees, north and east positive.
struct GeoPoint {
    double lat = 0;
    double lon = 0;

    bool operator==(const GeoPoint&) const = default;
};

// What part of the earth the cruise map shows: a Mercator chart centred on
// a point, at a number of pixels per degree of longitude.
struct MapView {
    GeoPoint centre{34.15, -121.15};
    double pixelsPerDegree = 60;
    int width = 800;
    int height = 600;
};

// A standard station of the survey grid, named by its line and station.
struct MapStation {
    std::string label; // "93.3 26.7"
    GeoPoint position;
};

} // namespace morvane

#pragma once

#include "platform/map_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The ship's track as the position poll saw it: the kept points (also in
// the track file of the program folder) and the latest fix with the
// heading the ship made good to it.
struct ShipTrack {
    std::vector<GeoPoint> points;
    std::optional<GeoPoint> ship;
    std::optional<double> heading;  // degrees true
    GeoPoint headingFrom;           // where the heading is measured from
    std::string loadedFrom;         // the track file read into points
    std::uint64_t revision = 0;     // changes with every kept point
    std::uint64_t shipRevision = 0; // changes with every fix
};

} // namespace morvane

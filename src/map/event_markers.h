#pragma once

#include "ground/frm_map.h"
#include "ground/grid_control.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// An event of the displayed-events grid where it happened.
struct EventMarker {
    int row = 0; // its row in the grid
    GeoPoint position;
    std::string activity;
    std::string toolTip;
};

// Every row of the grid whose Lat and Lon make a position. The activity is
// the one the recorder logs for the row's event text.
std::vector<EventMarker> EventMarkers(const Grid& eventLog, std::string_view eventListName);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The marker colour of an activity: the same activity has the same colour
// on every run; the common ones have colours of their own.
Rgb ActivityColour(std::string_view activity);

} // namespace morvane

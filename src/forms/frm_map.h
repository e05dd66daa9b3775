#pragma once

#include "platform/map_view.h"

#include <string>
#include <vector>

namespace morvane {

// The cruise map window: the chart it shows and the stations on it.
struct FrmMap {
    std::string Caption = "Cruise Map";
    bool visible = false;
    bool fitted = false; // the view has been set around the cruise once
    int openings = 0;    // each opening reads the event log anew
    MapView view;
    std::vector<MapStation> stations;
};

} // namespace morvane

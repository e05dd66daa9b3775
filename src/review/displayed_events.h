#pragma once

#include "ground/config.h"
#include "platform/files.h"
#include "ground/review_state.h"

#include <string>

namespace morvane {

// The Line and Sta the pickers show, as texts: the events of the current
// station are those logged at it.
struct CurrentStation {
    std::string line;
    std::string station;
};

// Fills the displayed events once at start-up from the cruise log in the
// data directory, as the display mode asks, and finds the newest logged
// line (LastEventLine). Sets NextGridRow to the first free row, 0 when
// nothing was loaded. A missing or unreadable log leaves the rows empty.
void LoadDisplayedEvents(Review& review, Files& files, const Config& config, const std::string& cruise,
                         const CurrentStation& current);

} // namespace morvane

#pragma once

#include "ground/app.h"

namespace morvane {

// Fills the displayed-events grid once at start-up from the cruise log in
// the data directory, as the display mode asks, and finds the newest logged
// line (LastEventLine). Sets NextGridRow to the first free row, 0 when
// nothing was loaded. A missing or unreadable log leaves the grid empty
// without a message.
void LoadDisplayedEvents(App& app);

} // namespace morvane

#pragma once

#include "forms/app.h"

namespace morvane {

// Start-up's step that fills the displayed-events grid from the cruise log
// of the Cruise box, as the display mode asks, the events of the current
// station being those of the Line and Sta pickers; the menu checks the mode
// this start uses.
void LoadDisplayedEvents(App& app);

} // namespace morvane

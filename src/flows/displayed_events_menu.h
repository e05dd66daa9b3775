#pragma once

#include "forms/app.h"

namespace morvane {

// The "Displayed Events" menu: each item chooses the display mode of the
// next start (DisplayMode and configuration line 17 in memory); the grid
// itself is not reloaded. Choosing the checked item does nothing.
void mnuLastEvent_Click(App& app);
void mnuCurrSta_Click(App& app);
void mnuLastSta_Click(App& app);
void mnuAllEvents_Click(App& app);

// Checks the item of the display mode in force and unchecks the others; no
// item is checked when the mode is none of the four keywords.
void ShowDisplayMode(App& app);

} // namespace morvane

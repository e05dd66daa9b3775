#pragma once

#include "forms/app.h"

namespace morvane {

// The double click on the displayed-events grid: after the operator's Yes,
// stops the position poll and loads the selected row into the entry fields
// so that the next RECORD EVENT rewrites that row (EditingRow).
void EventLog_DblClick(App& app);

} // namespace morvane

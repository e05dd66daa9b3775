#pragma once

#include "forms/app.h"
#include "ground/event.h"

namespace morvane {

// Which texts of the window the event carries. The grid shows the boxes as
// they stand, with its own form of the comment; the logs trim the event
// and the initials, and the local and the shared logs carry the comment in
// their own forms.
enum class EventView { Grid, LocalLogs, SharedLogs };

// The event the main window shows at this moment.
Event EventOfWindow(const App& app, EventView view);

// The position the Lat and Lon boxes show: the poll's fix while they show
// it, else what was typed or picked into them.
Fix ShownFix(const App& app);

// Shows the fix in the Lat and Lon boxes.
void ShowFix(FrmActivity& w, const Fix& fix);

} // namespace morvane

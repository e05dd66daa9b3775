#pragma once

#include "forms/app.h"
#include "logging/log_desk.h"

namespace morvane {

// The logs' desk of the program: its ports, configuration and locks, the
// cruise the Cruise box names now, and the main window's status bar.
LogDesk DeskOf(App& app);

} // namespace morvane

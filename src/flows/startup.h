#pragma once

#include "forms/app.h"

namespace morvane {

// The main window's load: configuration, list files, pickers, grid. False
// when the program cannot start (no configuration and the operator declined
// the starter folder); the caller then ends the program.
bool LoadMainWindow(App& app);

// The header row and the columns of the displayed-events grid.
void LayOutEventLog(Grid& grid);

} // namespace morvane

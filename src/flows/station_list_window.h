#pragma once

#include "forms/app.h"

namespace morvane {

// The load of the station list window: "StationList113.csv" into
// StationTable and the viewer's grid. Loading an already loaded window
// does nothing.
void frmStaList_Load(App& app);

// "Station List" of the main window's File menu: shows the viewer.
void mnuStaList_Click(App& app);

// "Exit" and "Close Form" hide the viewer; it stays loaded.
void frmStaList_Command1_Click(App& app);
void frmStaList_mnuCloseForm_Click(App& app, int index);

} // namespace morvane

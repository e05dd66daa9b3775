#pragma once

#include "forms/app.h"

namespace morvane {

// "Edit Morvane.cfg": loads the configuration editor and shows it; while it
// is open, only brings it to the front. The main window stays usable.
void mnuEditCfg_Click(App& app);

// The editor's load: its design state, filled from Settings.
void FrmEditCFG_Load(App& app);

// Update/Save (0) writes the configuration file from the editor and offers
// the restart; Close Window (1) closes the editor without writing.
void FrmEditCFG_Command1_Click(App& app, int index);

} // namespace morvane

#pragma once

#include "forms/app.h"

namespace morvane {

// The ancillary button's opening of "What Activity?": loads and shows it,
// or, while it is open, only asks the view to bring it to the front.
void OpenWhatAct(App& app);

// The window's load: design captions, then the buttons named by
// AncillaryEvents.txt, or the built-in set when there is no such file.
void frmWhatAct_Load(App& app);

// Button k: 0 to 13 put their caption into the Event box (13 also starts a
// fresh comment for the remark); every button closes the window.
void frmWhatAct_Command1_Click(App& app, int k);

// The window's own close box.
void frmWhatAct_Unload(App& app);

} // namespace morvane

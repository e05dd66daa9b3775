#pragma once

#include "forms/app.h"

namespace morvane {

// "Select Different Events": each item loads its list from the program folder.
void mnuCruise_Click(App& app);
void mnuBridge_Click(App& app);
void mnuMMammals_Click(App& app);
void mnuCUFES_Click(App& app);

// "Switch to CheckBox Mode": toggles between the option buttons and the
// check boxes and reloads the list in use into the picker now shown.
void mnuMulti_Click(App& app);

} // namespace morvane

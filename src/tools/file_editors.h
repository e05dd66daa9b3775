#pragma once

#include "forms/app.h"

namespace morvane {

// "Edit Line or Sta Files": the file picked in the program folder, in the
// text editor. Cancelling the pick starts nothing.
void mnuLineFileEdit_Click(App& app);

// "Edit Comment Boxes": the comment options file (configuration line 18)
// in the text editor.
void mnuComments_Click(App& app);

} // namespace morvane

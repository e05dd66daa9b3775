#pragma once

#include "forms/controls.h"

#include <string>

namespace morvane {

// The ancillary picker "What Activity?": fourteen event buttons and a
// closing one, opened from the ancillary activity button.
struct FrmWhatAct {
    FrmWhatAct(); // the window's design state

    std::string Caption;
    bool visible = false; // open and shown
    // Set when the window is asked for while it is open: the view raises it
    // and clears the flag.
    bool bringToFront = false;
    // Set by the last event button: the main window's comments box takes
    // the focus with the caret at its end; the view does it and clears the flag.
    bool focusComments = false;
    ControlArray<0, 15> Command1;
};

} // namespace morvane

#pragma once

#include "controls.h"
#include "grid.h"

#include <string>

namespace morvane {

// The event list editor: a grid of the list in use.
struct FrmEventEdit {
    FrmEventEdit();

    std::string Caption;
    bool visible = false;
    bool loaded = false;
    Grid EventList;
    ControlArray<0, 3> Command1; // Update, Save To New Event File, Exit back to Logger
};

} // namespace morvane

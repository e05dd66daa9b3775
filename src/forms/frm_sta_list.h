#pragma once

#include "forms/controls.h"
#include "forms/grid_control.h"

#include <string>

namespace morvane {

// The station list viewer: the reference positions of the standard
// stations, read only.
struct FrmStaList {
    FrmStaList()
    {
        Command1 = MakeControl("Command1", -1, ControlKind::CommandButton, "Exit");
        mnuCloseForm.name = "mnuCloseForm";
        mnuCloseForm.caption = "&Close Form";
    }

    std::string Caption = "Pelorin Station List (Reference Only - Order May Change)";
    bool visible = false;
    bool loaded = false;
    Grid msfStalst;
    Control Command1;
    MenuItem mnuCloseForm; // index 0 of its menu array
};

} // namespace morvane

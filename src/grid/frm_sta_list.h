#pragma once

#include "controls.h"
#include "grid.h"

#include <string>

namespace morvane {

// The station list viewer: the reference positions of the standard
// stations, read only.
struct FrmStaList {
    std::string Caption = "Pelorin Station List (Reference Only - Order May Change)";
    bool visible = false;
    bool loaded = false;
    Grid msfStalst;
    Control Command1{.name = "Command1", .kind = ControlKind::CommandButton, .text = "Exit"};
    // Index 0 of the menu array mnuCloseForm.
    MenuItem mnuCloseForm{.name = "mnuCloseForm", .caption = "&Close Form"};
};

} // namespace morvane

#pragma once

#include "forms/controls.h"
#include "forms/grid_control.h"

#include <string>

namespace morvane {

// The event list editor: a grid of the list in use.
struct FrmEventEdit {
    FrmEventEdit();

    std::string Caption;
    bool visible = false;
    bool loaded = false;
    // Set when the editor is asked for while it is shown: the view raises it
    // and clears the flag.
    bool bringToFront = false;
    Grid EventList;
    Geometry EventListGeometry;  // pixels
    ControlArray<0, 3> Command1; // Update, Save To New Event File, Exit back to Logger

    // The client area that holds the grid and the buttons.
    Geometry clientArea() const;
};

} // namespace morvane

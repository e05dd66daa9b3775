#pragma once

#include "forms/controls.h"

#include <map>
#include <string>
#include <vector>

namespace morvane {

// The configuration editor: one row per configuration line, a right-aligned
// caption and a text box or an editable list.
struct FrmEditCFG {
    FrmEditCFG(); // the window's design state

    static constexpr int kLines = 21;
    static constexpr double kFontPoints = 7.5; // every text of the window, sans-serif

    std::string Caption;
    bool visible = false; // loaded and shown
    // Set when the editor is asked for while it is open: the view raises it
    // and clears the flag.
    bool bringToFront = false;

    ControlArray<1, kLines> Label1; // the caption of each line
    std::map<int, Control> Text1;   // the text boxes, by line number
    ControlArray<0, 6> Combo1;      // the lists of lines 10, 11, 16, 17, 19 and 20
    ControlArray<0, 2> Command1;    // Update/Save, Close Window

    // The text box or list of a configuration line.
    Control& input(int line);
    const Control& input(int line) const;
    // The choices the list of a line offers; empty for a text box.
    static std::vector<std::string> choicesOf(int line);
    // Every control, row by row, then the buttons.
    std::vector<Control*> controls();
    // The client area that holds every control.
    Geometry clientArea() const;
};

} // namespace morvane

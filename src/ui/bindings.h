#pragma once

#include "forms/app.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane::ui {

enum class ControlEvent { Click, DblClick, Change, LostFocus, KeyDown, Timer };

// The core handler of one event of a control, menu, timer or window, by its
// name ("Command1", "mnuExit", "Timer1", "frmActivity"). The handler gets
// the index of the control array member (-1 for a single control), or the
// key code for KeyDown.
struct Binding {
    std::string name;
    ControlEvent event;
    std::function<void(App&, int)> handler;
};

using Bindings = std::vector<Binding>;

// Every handler the core has for the main window.
Bindings MainWindowBindings();

} // namespace morvane::ui

#pragma once

#include "bindings.h"

namespace morvane::ui {

// The main window's menus and controls that open the configuration tools.
Bindings ToolBindings();

} // namespace morvane::ui

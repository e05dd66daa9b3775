#pragma once

#include "app.h"

namespace morvane {

// Ends the program the way Quit does: the poll stops and the window closes.
void QuitSequence(App& app);

} // namespace morvane

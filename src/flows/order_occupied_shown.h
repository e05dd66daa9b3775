#pragma once

#include "forms/app.h"

namespace morvane {

// The order occupied as the main window shows it: status panel 6, and the
// menu that names its shared file.

// Reads the order-occupied number from its shared file, creating the file
// with 1 when it is missing.
void LoadOrderOccupied(App& app);

// One more station occupied: the file's number + 1, written back.
void AdvanceOrderOccupied(App& app);

} // namespace morvane

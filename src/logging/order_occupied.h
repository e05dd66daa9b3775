#pragma once

#include "ground/app.h"

namespace morvane {

// Reads the order-occupied number from its shared file, creating the file
// with 1 when it is missing.
void LoadOrderOccupied(App& app);

// One more station occupied: the file's number + 1, written back.
void AdvanceOrderOccupied(App& app);

} // namespace morvane

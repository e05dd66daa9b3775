#pragma once

#include "logging/log_desk.h"

#include <string>

namespace morvane {

// The shared file of the order occupied: the menu shows its path.
std::string OrderOccupiedPath(const Config& config);

// Reads the order-occupied number from its shared file, creating the file
// with 1 when it is missing; status panel 6 shows a number read.
void LoadOrderOccupied(LogDesk& desk, Recording& recording);

// One more station occupied: the file's number + 1, written back, and
// shown in status panel 6.
void AdvanceOrderOccupied(LogDesk& desk, Recording& recording);

} // namespace morvane

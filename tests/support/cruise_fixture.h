#pragma once

#include "temp_drives.h"

#include <string>

namespace morvane::testing {

// The start-up fixture's program folder on drive C, its data folder on Q
// with the position file: `logRows` rows in every log, the event-number
// file naming the last of them, the grid showing the display mode.
void PrepareCruise(TempDrives& drives, int logRows, const std::string& displayMode);

} // namespace morvane::testing

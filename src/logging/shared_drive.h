#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

// Whether the data directory itself is gone or does not answer: the shared
// drive is away, not one of its files. One request to the drive.
bool SharedDriveIsAway(App& app);

// Status panel 1 while the shared drive is away, plainly.
std::string SharedDriveAwayText(const App& app);

} // namespace morvane

#pragma once

#include "ground/config.h"
#include "ground/logging_state.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <string>

namespace morvane {

// Whether the data directory itself is gone or does not answer: the shared
// drive is away, not one of its files. One request to the drive.
bool SharedDriveIsAway(Files& files, const Config& config);

// The polls have found the shared drive away for kAwayAWhile and it is away
// now: a moment's failure of a share's client (an answer lost while another
// computer writes) is no outage, and a recording tries it again as always.
bool SharedDriveAwayAWhile(Files& files, Clock& clock, const Config& config, const Numbering& numbering);
inline constexpr std::chrono::seconds kAwayAWhile{5};

// Status panel 1 while the shared drive is away, plainly.
std::string SharedDriveAwayText(const Config& config);

} // namespace morvane

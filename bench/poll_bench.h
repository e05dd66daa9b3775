#pragma once

#include "figures.h"

namespace morvane::bench {

// One tick of the position poll (NETWORK source, NMEA position file),
// beside reading the position file.
FigureMaker RegisterPoll(double systemCallsPerTick);

// Runs `ticks` poll ticks and nothing else, for a system call count.
void RunPollTicks(int ticks);

} // namespace morvane::bench

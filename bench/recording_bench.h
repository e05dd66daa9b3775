#pragma once

#include "figures.h"

namespace morvane::bench {

// One RECORD EVENT's file work on logs of each length, beside plain
// write()+fsync() of the same bytes.
FigureMaker RegisterRecording(const Sizes& sizes);

// Starts a logger on `rows`-row logs and records `events` events, for a
// count of the system calls on the shared drive.
void RunRecordings(int rows, int events);

} // namespace morvane::bench

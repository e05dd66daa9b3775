#pragma once

#include "figures.h"

namespace morvane::bench {

// One RECORD EVENT's file work on logs of each length, beside plain
// write()+fsync() of the same bytes.
FigureMaker RegisterRecording(const Sizes& sizes);

} // namespace morvane::bench

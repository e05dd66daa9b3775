#pragma once

#include "figures.h"

namespace morvane::bench {

// Decoding the position file's sentences, beside a hand loop that only
// splits them and checks their checksums.
FigureMaker RegisterNmea();

} // namespace morvane::bench

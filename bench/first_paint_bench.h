#pragma once

#include "figures.h"

#include <string>

namespace morvane::bench {

// Start-up with 1,000 events waiting for the shared drive against the same
// cruise with none, each a whole process timed to the main window's first
// paint, by turns; and the file calls that forwarding those events costs.
FigureMaker RegisterFirstPaint(const Sizes& sizes);

// The child of those figures: "--first-paint-child ROOT" with drives C and
// Q under ROOT; ends at the first paint of the main window.
int RunFirstPaintChild(int argc, char** argv, const std::string& where);

} // namespace morvane::bench

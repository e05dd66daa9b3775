#pragma once

#include "figures.h"

namespace morvane::bench {

// A keystroke that narrows the grid's search at cruise length, beside a
// plain case-insensitive substring pass over the rows it searches.
FigureMaker RegisterSearch(const Sizes& sizes);

} // namespace morvane::bench

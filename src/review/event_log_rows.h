#pragma once

#include "ground/app.h"

namespace morvane {

// Makes sure the displayed-events grid has the row, growing it when the
// design's rows are used up, so that no event is written past its end.
void EnsureEventLogRow(App& app, int row);

} // namespace morvane

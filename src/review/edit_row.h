#pragma once

#include "ground/event.h"
#include "ground/review_state.h"

namespace morvane {

// The correction of a displayed row begins: its cells are kept
// (EditRowCells) for the recording that rewrites the row, and its event is
// what the entry fields are to show.
Event EditedRowEvent(Review& review, int row);

} // namespace morvane

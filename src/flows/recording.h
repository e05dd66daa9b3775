#pragma once

#include "forms/app.h"

namespace morvane {

// RECORD EVENT: checks that the navigation fields are live, writes the grid
// row, commits the event number, appends the event to every cruise log and
// prepares the next event. True when the event was recorded; false when the
// operator declined a navigation question (the main button is back at
// "RECORD EVENT") or abandoned the recording after repeated failures (it
// stays at "Saving Event", disabled).
bool RecordEvent(App& app);

// Deselects the comment options and resets the comments box.
void ClearCommentOptions(App& app);

} // namespace morvane

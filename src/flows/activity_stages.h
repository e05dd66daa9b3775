#pragma once

#include "forms/app.h"

namespace morvane {

// Activity button k: 1 to 8 choose the activity whose stages the stage
// buttons write and put its first stage into the Event box; 9 opens the
// ancillary picker.
void Command2_Click(App& app, int k);

// After a recording (not of an edited row), with the recorded text still in
// the Event box: the Event box and the button cues move on to the next
// stage, or the last entry of the list picked goes back to the first.
void AdvanceEventStage(App& app);

} // namespace morvane

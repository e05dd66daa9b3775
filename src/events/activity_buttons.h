#pragma once

#include "ground/app.h"

namespace morvane {

// Activity button k: 1 to 8 choose the activity whose stages the stage
// buttons write and put its first stage into the Event box; 9 opens the
// ancillary picker.
void Command2_Click(App& app, int k);

} // namespace morvane

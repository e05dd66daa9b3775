#pragma once

#include "ground/app.h"

namespace morvane {

// After a recording (not of an edited row), with the recorded text still in
// the Event box: moves the Event box and the button cues on to the next
// stage: DEPLOYED to RECOVERED (CTD: to AT DEPTH, then RECOVERED), a
// recovered event to an empty box, an arrival's button to DEPARTURE and a
// departure back to ARRIVAL; the last entry of the list to the first.
void AdvanceEventStage(App& app);

} // namespace morvane

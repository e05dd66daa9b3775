#pragma once

#include "events/activity_buttons.h"

namespace morvane {

// What the advance after a recording does.
struct StageStep {
    ActivityCues cues;
    bool firstEntry = false;   // the list's first entry is picked instead; the cues stay
    bool showActivity = false; // the activity panel shows the new Event box
};

// After a recording (not of an edited row), with the recorded text still in
// the Event box: moves the Event box and the button cues on to the next
// stage: DEPLOYED to RECOVERED (CTD: to AT DEPTH, then RECOVERED), a
// recovered event to an empty box, an arrival's button to DEPARTURE and a
// departure back to ARRIVAL; the last entry of the list, when it is the one
// picked, to the first.
StageStep NextStage(Events& events, ActivityCues cues, bool lastEntrySelected);

} // namespace morvane

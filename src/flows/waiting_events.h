#pragma once

#include "forms/app.h"

#include <cstddef>

namespace morvane {

// The events that wait in the journal for a log, as the main window shows
// them: status panel 4, the event number box that follows the numbers they
// take, and the journal's menu.

// Completes the journal (see the journal's CompleteJournal).
int CompleteJournal(App& app, bool shared, std::size_t batch);

// The poll's tick while events wait: forwards a batch of them when the
// shared drive is back, shows the progress in status panel 4 and says when
// all have gone.
void ForwardWaitingEvents(App& app);

// Status panel 4: "N events waiting for the shared drive", or nothing.
void ShowWaitingEvents(App& app);

// "Events Waiting for the Shared Drive...": what the journal waits for.
void mnuJournal_Click(App& app);

} // namespace morvane

#pragma once

#include "ground/app.h"

#include <functional>
#include <string>

namespace morvane {

// Appends the event to the cruise logs in the program folder.
void WriteLocalLogs(App& app);
// Appends it to the shared logs in the data directory and replaces the
// last-event and CTD files there. A shared write that fails is reported and
// the rest of the shared writes of this event are skipped.
void WriteSharedLogs(App& app);

// "Unable to write to Network Drive!  Saved locally (" + the local copy of
// the cruise log with this extension + ")".
std::string SavedLocallyMessage(const App& app, const std::string& extension);

// Runs a step of the recording in progress unless it has already been done.
void OnceStep(App& app, const std::string& step, const std::function<void()>& action);

} // namespace morvane

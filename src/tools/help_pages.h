#pragma once

#include "forms/app.h"

#include <string>

namespace morvane {

// The help page of an event list: the lab page for a lab or cruise list,
// the CUFES page, the bridge page for a bridge or aft control list, else
// the index of the help pages; all in the help folder of the program folder.
std::string HelpPageFor(const std::string& programFolder, const std::string& eventListPath);

// "HTML Help" (F1): the help page of the event list in use, in the
// desktop's viewer.
void mnuNetwork_Click(App& app);

} // namespace morvane

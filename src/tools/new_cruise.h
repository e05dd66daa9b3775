#pragma once

#include "forms/app.h"

#include <string>

namespace morvane {

// A folder of the old cruise as the new cruise's: "20" + the first two
// characters of each designation is its year, the first four its prefix;
// every occurrence of the old year, then of the old prefix, is replaced.
// A folder is left as it is when the old designation is shorter than four
// characters, as it then names no year and prefix to look for.
std::string NewCruiseFolder(const std::string& folder, const std::string& oldStudy, const std::string& newStudy);

// Any text box of the configuration editor losing the focus: when the Study
// box differs from configuration line 2, offers to set up the new cruise,
// rewriting the Data and Nav Directory boxes and taking the new prefix and
// study into the running program.
void FrmEditCFG_Text1_LostFocus(App& app, int index);

} // namespace morvane

#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"

#include <string>
#include <vector>

namespace morvane {

// The event buttons of "What Activity?"; the last of them starts a fresh
// comment for the remark.
constexpr int kAncillaryEvents = 14;
constexpr int kRemarkButton = kAncillaryEvents - 1;

// The captions of the first event buttons, the others keeping their design
// captions: the names of AncillaryEvents.txt in the program folder (its
// first line a header, names of three characters or more), or the built-in
// set when there is no such file or it cannot be read (told). Every line
// past the fourteenth name is told that no more buttons are definable.
std::vector<std::string> AncillaryCaptions(Files& files, Dialogs& dialogs, const std::string& programFolder);

} // namespace morvane

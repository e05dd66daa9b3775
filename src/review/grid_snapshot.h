#pragma once

#include "ground/config.h"
#include "platform/files.h"
#include "ground/review_state.h"

#include <string>

namespace morvane {

// Appends the displayed events, rows 1 to NextGridRow, to the program
// folder's cruise + "Events.ins": one line per row, the ten cells as a CSV
// row (a comment typed over several lines or with commas stays one line of
// ten fields). NextGridRow is the first free row, so each snapshot ends with an
// empty row's line. A failure ends it without a message; the quit goes on.
void SaveGridSnapshot(const Review& review, Files& files, const Config& config, const std::string& cruise);

} // namespace morvane

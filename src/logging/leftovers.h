#pragma once

#include "platform/files.h"

#include <string>

namespace morvane {

// Removes from the folder the temporary files and locks that loggers left
// when they died: this computer's of processes that no longer run, and
// anyone's written over an hour ago (no logger holds a lock or writes a
// temporary file for that long). A temporary file whose own file is not
// there is kept: it may hold that file's last content, which a share's
// replace failed to put in place. Nothing else is touched. The number
// removed; never throws.
int ClearLeftovers(Files& files, const std::string& folder);

} // namespace morvane

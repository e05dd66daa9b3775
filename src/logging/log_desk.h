#pragma once

#include "ground/config.h"
#include "ground/logging_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/waits.h"

#include <functional>
#include <string>

namespace morvane {

// Shows a text in a panel of the status bar, at once: the texts of one
// recording follow each other in the order they are said.
using StatusLine = std::function<void(int panel, const std::string& text)>;

// What this computer's logs are written with: its ports and configuration,
// the shared locks it holds, the cruise whose logs they are (the Cruise
// box's text as it stood when the handler began) and the status line the
// writes report on.
struct LogDesk {
    Files& files;
    Clock& clock;
    Waits& waits;
    Dialogs& dialogs;
    const Config& config;
    SharedLocks& locks;
    std::string cruise;
    StatusLine status;
};

} // namespace morvane

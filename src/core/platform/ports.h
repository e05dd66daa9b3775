#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/waits.h"

namespace morvane {

// Everything through which the core reaches the machine.
struct Ports {
    Files& files;
    Clock& clock;
    Dialogs& dialogs;
    Waits& waits;
    Launcher& launcher;
};

} // namespace morvane

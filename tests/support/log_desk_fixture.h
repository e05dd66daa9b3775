#pragma once

#include "fake_ports.h"
#include "logging/log_desk.h"

#include <map>
#include <string>

namespace morvane::testing {

// One logger's desk of the logs over the caller's files and the fakes,
// for cruise 2612SH with its data directory Q:\Events\: what its status
// line says is kept, the last text of each panel.
struct LogDeskFixture {
    LogDeskFixture(FakePorts& fakes, Files& files)
        : desk{files,  fakes.clock, fakes.waits, fakes.dialogs,
               config, locks,       "2612SH",    [this](int panel, const std::string& text) { said[panel] = text; }}
    {
        config.DataDirectory = "Q:\\Events\\";
        config.EventNumberPath = config.LocalEventNumberPath = "Q:\\Events\\EventNumber.txt";
    }
    Config config;
    SharedLocks locks;
    std::map<int, std::string> said;
    LogDesk desk;
};

} // namespace morvane::testing

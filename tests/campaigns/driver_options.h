#pragma once

#include "platform/drive_map.h"

#include <string>
#include <vector>

namespace morvane::campaigns {

struct DriverOptions {
    DriveMap drives;
    std::string computer = "A"; // letters, digits and '_': it becomes part of each event's comment
    int events = 10;            // how many events to record
    int first = 1;              // the index of the first, so that a restarted driver goes on
    double waitScale = 1.0;     // the logger's waits, shortened by this factor
    int findRetries = 3;        // Retry answers to a missing event-number file at Start
    int patience = 10;          // Yes answers to "Unable to READ from the server!" in one recording
    double drain = 0;           // seconds of poll ticks after the events while events wait for the shared drive
};

struct DriverOptionsResult {
    DriverOptions options;
    std::string error; // one line; empty when the command line is good
};

DriverOptionsResult ParseDriverOptions(const std::vector<std::string>& args);

extern const char* const kDriverUsage;

} // namespace morvane::campaigns

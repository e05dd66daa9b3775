#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>

namespace morvane {

// The event number and what decides whether the box may change.
struct Numbering {
    // The number the next event gets: the event-number file's number + 1.
    std::int32_t NextEventNumber = 0;
    bool ManualEventNumber = false;
    bool ClearingEvent = false;
    int EventNumberFailures = 0;
    LocalTime JulianDate{};
    std::string JulianDay;
};

// What the recorder and the cruise logs remember between events.
struct Recording {
    std::string LastEventTime;
    std::string PreviousEvent;
    std::string OrderOccupied;
    bool CtdAtDepthPending = false;
};

} // namespace morvane

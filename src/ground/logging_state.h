#pragma once

#include "ground/platform/clock.h"

#include <cstdint>
#include <optional>
#include <set>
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

// How far the recording in progress has come: a retry after a failure
// resumes at the step that failed, so each log receives the event once.
struct RecordProgress {
    std::set<std::string> stepsDone;
    std::set<std::string> stepsTried; // begun at least once: a retry checks what reached the disk
    std::optional<LocalTime> localStamp;  // clock reading of the local logs
    std::optional<LocalTime> sharedStamp; // clock reading of the shared logs
    bool sharedWritesSkipped = false;     // a shared write failed and was reported
};

// What the recorder and the cruise logs remember between events.
struct Recording {
    RecordProgress progress;
    std::string LastEventTime;
    std::string PreviousEvent;
    std::string OrderOccupied;
    bool CtdAtDepthPending = false;
};

} // namespace morvane

#pragma once

#include "platform/clock.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morvane {

// The event number and what decides whether the box may change.
struct Numbering {
    // The number the next event gets: the event-number file's number + 1.
    std::int32_t NextEventNumber = 0;
    bool ManualEventNumber = false;
    // The box as it stood when the operator took it over: a number is typed
    // only once the box differs from it.
    std::string ReleasedBoxText;
    bool ClearingEvent = false;
    int EventNumberFailures = 0;
    // Polls in a row that found no number file, or no shared drive at all:
    // the operator sees the count rise while the drive is away.
    int NumberFileRetries = 0;
    // Since when, on the forward clock, the polls have found the shared drive
    // away (none while it answers): nothing is forwarded, and once it has been
    // away a while a recording saves its event on this computer at once.
    std::optional<std::chrono::milliseconds> SharedDriveAwaySince;
    LocalTime JulianDate{};
    std::string JulianDay;
};

// The shared locks this computer takes. The longest it held one sets the
// lease its locks declare to the others: a computer far from the share holds
// a lock longer than the shortest lease, and must not lose it meanwhile.
struct SharedLocks {
    std::chrono::milliseconds LongestHold{0};
    // The holder's line of each lock this computer holds now, by the path of
    // the file it guards.
    std::map<std::string, std::string> Held;
};

// One row of a recording for one log, as the journal keeps it until the
// log holds it.
struct LogRow {
    enum class Kind { Csv, Html, LastEvent };
    std::string step; // the step of the recording that writes it: "shared event log"
    Kind kind = Kind::Csv;
    bool shared = false; // in the data directory
    std::string path;
    std::string header; // the header line of a new CSV log; none when empty
    std::string text;   // the row without its line end
};

// How far the recording in progress has come: a retry after a failure
// resumes at the step that failed, so each log receives the event once.
struct RecordProgress {
    std::set<std::string> stepsDone;
    std::set<std::string> stepsTried;     // begun at least once: a retry checks what reached the disk
    std::optional<LocalTime> localStamp;  // clock reading of the local logs
    std::optional<LocalTime> sharedStamp; // clock reading of the shared logs
    bool sharedWritesSkipped = false;     // a shared write failed and was reported
    bool numberPending = false;           // saved in the journal alone: the drive refused the number file
    std::vector<LogRow> rows;             // every row of the event, once the number is known
    std::string journalId;                // the event's entry in the journal; empty until journaled
    std::string journaledNumber;          // the event number the journal holds for it
    std::string numberFileText;           // what the event-number file holds after the commit
    std::vector<std::string> notices;     // what the rows' making found to say, shown before the logs
};

// What the recorder and the cruise logs remember between events.
struct Recording {
    RecordProgress progress;
    std::string LastEventTime;
    std::string PreviousEvent;
    std::string OrderOccupied;
    bool CtdAtDepthPending = false;
    // Recorded events whose rows some log still lacks, by the journal.
    int JournalPending = 0;
    // The logs that still lack a row of such an event: a later event waits
    // behind it there, so that each log keeps the order of the numbers.
    std::set<std::string> WaitingLogs;
    int RecordingsSinceCompaction = 0;
    // While the backlog goes to the shared drive, tick by tick: how many have
    // gone, of how many.
    int Forwarded = 0;
    int ForwardBacklog = 0;
};

} // namespace morvane

#pragma once

#include "logging/log_desk.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The journal of recordings: "Journal.txt" in the program folder, this
// computer's own, readable text. Before the first log of an event is
// touched, its rows for every log are appended there (and reach the disk);
// each log's row is marked written once the log holds it. What the journal
// says is unfinished (a logger that died in the middle of a recording, a
// shared drive that was away) is completed at start-up and whenever the
// shared drive is back, each missing row appended once.
std::string JournalPath(const Config& config);

// The number of an event saved while the drive refused the event-number
// file: it gets one when the drive takes the file again.
inline constexpr const char* kPendingNumber = "PENDING";

// One event of the journal.
struct JournalEntry {
    std::string id;
    std::string number;               // the event number the rows carry, or kPendingNumber
    std::string when;                 // the computer and the time of the recording
    std::vector<LogRow> rows;         // the rows that some log still lacks
    std::vector<std::string> written; // the steps whose rows the logs hold
    bool abandoned = false;           // the operator gave the recording up before any log held it
    bool waiting() const;             // some log still lacks its row
};

// The entries in the order they were journaled. Without `sharedRows`, a
// row for a shared log keeps its step and log but not its text: what the
// local logs alone need (start-up, before the window shows). Throws
// FileError.
std::vector<JournalEntry> ReadJournal(Files& files, const Config& config, bool sharedRows = true);

// Appends the rows of the recording in progress under its event number, as
// the event number box shows it, which the event-number file names already
// (or which needs none: a correction, a Julian number); unnumbered, the
// event waits for its number. Throws FileError.
void JournalRecording(LogDesk& desk, RecordProgress& progress, const std::string& shownNumber, bool numbered = true);
// The log of the step now holds the row of the recording in progress.
void JournalWritten(LogDesk& desk, const RecordProgress& progress, const std::string& step);
// The operator gave up the recording in progress before any log held it.
void JournalAbandoned(LogDesk& desk, const RecordProgress& progress);
// After a recording: counts it when a log still lacks its row, and keeps
// the journal short once everything in it is done.
void AfterRecording(LogDesk& desk, Recording& recording);

// Appends the rows the journal still waits for, of at most `batch` events
// (the local logs' rows alone unless `shared`), in event-number order,
// never twice: each log's end is searched for the rows first, and each log
// takes the batch's rows in one append. An event that waits for its number
// takes the next one of the number file first, after every numbered event,
// and its rows carry it (the event number box, `box`, follows the file). A
// last-event file is replaced only when it names no later event. A log
// that cannot be written keeps its rows waiting. Returns the events
// completed. Never throws.
int CompleteJournal(LogDesk& desk, Numbering& numbering, Recording& recording, std::string& box, bool shared,
                    std::size_t batch);

// What a tick of forwarding has to show: status panel 4's text (the
// progress, or what still waits), then, once all have gone, the message
// that says so.
struct ForwardTick {
    std::string status;
    std::optional<Message> allGone;
};
// The poll's tick while events wait: forwards a batch of them when the
// shared drive is back.
ForwardTick ForwardWaitingEvents(LogDesk& desk, Numbering& numbering, Recording& recording, std::string& box);

// Status panel 4: "N events waiting for the shared drive", or nothing.
std::string WaitingEventsText(const Recording& recording);

// What the journal waits for, as "Events Waiting for the Shared Drive..."
// tells it.
Message WaitingEventsReport(Files& files, const Config& config);

} // namespace morvane

#pragma once

#include "ground/event.h"
#include "ground/nav_state.h"
#include "logging/log_desk.h"

#include <functional>
#include <string>

namespace morvane {

// What the rows of a recording are made of: the event in the local logs'
// and the shared logs' forms (their comments differ), the poll's position
// that the event and HTML logs carry, and what the window chose.
struct RecordedEvent {
    Event local;
    Event shared;
    Fix polled;
    bool html = false;       // the HTML logs are kept
    bool correction = false; // a corrected row: the last-event file keeps its event
};

// Every row of the event for every log: made once per recording, before
// any log is touched, so that the journal holds them all, and before the
// local or shared logs are written. The logs may be written only while
// the recording runs: the caller asks for rows then alone.
void PlanLogRows(LogDesk& desk, Recording& recording, const RecordedEvent& event);

// Puts one row into its log: a CSV row appended (a new log gets its header
// in the same write), an HTML row appended, the last-event file replaced
// unless it names a later event. A shared log is written under its lock
// and its row read back. With lookFirst, a row already at the log's end is
// not written again. Throws FileError.
void PutLogRow(LogDesk& desk, const LogRow& row, bool lookFirst);
// The rows of several events for one log (in the order of their numbers),
// in one append under one lock: what a batch of waiting events costs is a
// few calls per log. A last-event file takes the last row alone.
void PutLogRows(LogDesk& desk, const std::vector<LogRow>& rows, bool lookFirst);

// The recording's write of a row: PutLogRow, a retry looking first; a new
// local HTML log that cannot be started is reported (false).
bool WriteLogRow(LogDesk& desk, RecordProgress& progress, const LogRow& row);

// Whether the row stands as a whole line near the end of the log.
bool RowIsAtTheEnd(Files& files, const std::string& path, const std::string& row);

// Appends the event to the cruise logs in the program folder.
void WriteLocalLogs(LogDesk& desk, RecordProgress& progress);
// Appends it to the shared logs in the data directory and replaces the
// last-event and CTD files there. A shared write that the drive refuses
// (or a one-row file's write that fails) is reported once, and that log's
// row waits in the journal; the other logs take theirs. While an earlier
// event of this computer waits for one of these logs, this event's row for
// it waits behind it. `shown` is the event as the window shows it (its
// Event box decides the CTD file); the poll's met items are spent.
void WriteSharedLogs(LogDesk& desk, Recording& recording, Nav& nav, const Event& shown);

// "Unable to write to Network Drive!  Saved locally (" + the local copy of
// the cruise log with this extension + ")".
std::string SavedLocallyMessage(const LogDesk& desk, const std::string& extension);

// The shared writes of this event are skipped and the operator told why.
void SharedWriteRefused(LogDesk& desk, RecordProgress& progress, const FileError& e);
// Status panel 1 while a shared file is held open by another program.
std::string InUseMessage(const std::string& path);

// Runs a step of the recording in progress unless it has already been done.
void OnceStep(RecordProgress& progress, const std::string& step, const std::function<void()>& action);

} // namespace morvane

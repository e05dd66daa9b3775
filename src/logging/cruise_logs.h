#pragma once

#include "ground/app.h"
#include "ground/event.h"

#include <functional>
#include <string>

namespace morvane {

// Every row of the event for every log, the local logs' and the shared
// logs' forms of it (their comments differ): made once per recording,
// before any log is touched, so that the journal holds them all, and
// before the local or shared logs are written.
void PlanLogRows(App& app, const Event& localEvent, const Event& sharedEvent);

// Puts one row into its log: a CSV row appended (a new log gets its header
// in the same write), an HTML row appended, the last-event file replaced
// unless it names a later event. A shared log is written under its lock
// and its row read back. With lookFirst, a row already at the log's end is
// not written again. Throws FileError.
void PutLogRow(App& app, const LogRow& row, bool lookFirst);
// The rows of several events for one log (in the order of their numbers),
// in one append under one lock: what a batch of waiting events costs is a
// few calls per log. A last-event file takes the last row alone.
void PutLogRows(App& app, const std::vector<LogRow>& rows, bool lookFirst);

// The recording's write of a row: PutLogRow, a retry looking first; a new
// local HTML log that cannot be started is reported (false).
bool WriteLogRow(App& app, const LogRow& row);

// Whether the row stands as a whole line near the end of the log.
bool RowIsAtTheEnd(Files& files, const std::string& path, const std::string& row);

// Appends the event to the cruise logs in the program folder.
void WriteLocalLogs(App& app);
// Appends it to the shared logs in the data directory and replaces the
// last-event and CTD files there. A shared write that the drive refuses
// (or a one-row file's write that fails) is reported once, and that log's
// row waits in the journal; the other logs take theirs. While an earlier
// event of this computer waits for one of these logs, this event's row for
// it waits behind it.
void WriteSharedLogs(App& app);

// "Unable to write to Network Drive!  Saved locally (" + the local copy of
// the cruise log with this extension + ")".
std::string SavedLocallyMessage(const App& app, const std::string& extension);

// The shared writes of this event are skipped and the operator told why.
void SharedWriteRefused(App& app, const FileError& e);
// Status panel 1 while a shared file is held open by another program.
std::string InUseMessage(const std::string& path);

// Runs a step of the recording in progress unless it has already been done.
void OnceStep(App& app, const std::string& step, const std::function<void()>& action);

} // namespace morvane

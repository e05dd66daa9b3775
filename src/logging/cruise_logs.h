#pragma once

#include "ground/app.h"

#include <functional>
#include <string>

namespace morvane {

// Every row of the event for every log, from the window and the module
// values as they stand: made once per recording, before any log is touched,
// so that the journal holds them all.
void PlanLogRows(App& app);

// Puts one row into its log: a CSV row appended (a new log gets its header
// in the same step), an HTML row added before the table end, the last-event
// file replaced. Throws FileError.
void PutLogRow(App& app, const LogRow& row);

// The recording's write of a row: PutLogRow, but a retried CSV row is first
// looked for at the log's end, and a new HTML log that cannot be created is
// reported (false).
bool WriteLogRow(App& app, const LogRow& row);

// Whether the row stands as a whole line near the end of the log.
bool RowIsAtTheEnd(Files& files, const std::string& path, const std::string& row);

// Appends the CSV row; a new log gets its header first, in the same step,
// so that two computers starting the log at once give it one header.
void AppendCsvRow(Files& files, const std::string& path, const std::string& header, const std::string& row);

// Appends the event to the cruise logs in the program folder.
void WriteLocalLogs(App& app);
// Appends it to the shared logs in the data directory and replaces the
// last-event and CTD files there. A shared write that fails is reported and
// the rest of the shared writes of this event are skipped. While an earlier
// event of this computer waits for one of these logs, nothing is written:
// the event waits behind it in the journal.
void WriteSharedLogs(App& app);

// "Unable to write to Network Drive!  Saved locally (" + the local copy of
// the cruise log with this extension + ")".
std::string SavedLocallyMessage(const App& app, const std::string& extension);

// Runs a step of the recording in progress unless it has already been done.
void OnceStep(App& app, const std::string& step, const std::function<void()>& action);

} // namespace morvane

#include "logging/cruise_logs.h"
#include "ground/cruise_files.h"

#include "logging/event_record.h"
#include "ground/event_table.h"
#include "ground/formats.h"
#include "logging/html_log.h"
#include "ground/text.h"
#include "logging/journal.h"
#include "logging/shared_lock.h"

#include <algorithm>

namespace morvane {

namespace {

// The local date and time of a log's write (LogDate, LogTime): the clock
// read once per writer and recording, so that a retried write carries the
// time of the event.
struct LogStamp {
    std::string date, time;
};
LogStamp Stamp(Clock& clock, std::optional<LocalTime>& stamp)
{
    if (!stamp)
        stamp = clock.now();
    return {FormatDate(*stamp), FormatLongTime(*stamp)};
}

// The messages are shown once the rows are made, before the first log.
void CheckOrderOccupied(Recording& recording)
{
    std::string& order = recording.OrderOccupied;
    if (!Contains(order, "/Table"))
        return;
    recording.progress.notices.push_back(order);
    order = ReplaceAll(order, "</TABLE>", "");
}

// A table end typed into a field would cut the HTML logs short. The event
// log's message ends with "; ", the list log's is the row alone.
std::string WithoutTableEnd(RecordProgress& progress, const std::string& row, const char* messageEnd)
{
    if (!Contains(row, "/TABLE"))
        return row;
    progress.notices.push_back(row + messageEnd);
    return ReplaceAll(row, "</TABLE>", "");
}

std::string CtdFilePath(const LogDesk& desk)
{
    const std::string cruise = CruiseName(desk.cruise);
    const std::string name = cruise.size() < 5 ? cruise : Left(cruise, 4);
    return desk.config.DataDirectory + name + "CTDATDEPTH.csv";
}

// The CTD file holds the current cast's DEPLOYED row until its AT DEPTH row
// replaces it; a DEPLOYED row never replaces a pending AT DEPTH row.
void WriteCtdFile(LogDesk& desk, Recording& recording, const std::string& event, const std::string& row)
{
    bool& pending = recording.CtdAtDepthPending;
    if (Contains(event, "CTD AT DEPTH")) {
        desk.files.replace(CtdFilePath(desk), row + "\r\n");
        pending = true;
    } else if (Contains(event, "CTD RECOVERED") && pending) {
        pending = false;
    } else if (Contains(event, "CTD DEPLOYED") && !pending) {
        desk.files.replace(CtdFilePath(desk), row + "\r\n");
    }
}

} // namespace

std::string SavedLocallyMessage(const LogDesk& desk, const std::string& extension)
{
    return "Unable to write to Network Drive!  Saved locally (" +
           CruiseFile(desk.config.ProgramFolder, desk.cruise, "Events." + extension) + ")";
}

void OnceStep(RecordProgress& progress, const std::string& step, const std::function<void()>& action)
{
    auto& done = progress.stepsDone;
    if (done.count(step))
        return;
    action();
    done.insert(step);
}

namespace {

// How far back a row is looked for: more than any computer writes between
// two looks of this one.
constexpr std::size_t kLookBack = 64 * 1024;

// Whether the row stands as a whole line in the tail, the file's last
// bytes (the whole file when `whole`).
bool RowIn(std::string_view tail, bool whole, const std::string& row)
{
    const std::string line = row + "\r\n";
    constexpr auto none = std::string_view::npos;
    for (auto at = tail.rfind(line); at != none; at = at == 0 ? none : tail.rfind(line, at - 1))
        if (at == 0 ? whole : tail[at - 1] == '\n')
            return true;
    return false;
}

} // namespace

bool RowIsAtTheEnd(Files& files, const std::string& path, const std::string& row)
{
    if (!files.exists(path))
        return false;
    const std::string tail = files.readTail(path, kLookBack);
    return RowIn(tail, tail.size() < kLookBack, row);
}

void PlanLogRows(LogDesk& desk, Recording& recording, const RecordedEvent& event)
{
    RecordProgress& progress = recording.progress;
    if (!progress.rows.empty())
        return;
    const std::string cruise = CruiseName(event.local.cruise);
    // Each log carries the local time of its write and the order occupied
    // as the rows' making left it; the event and HTML logs the poll's position.
    LogStamp stamp;
    auto stamped = [&](const Event& shown) {
        Event e = shown;
        e.localDate = stamp.date;
        e.localTime = stamp.time;
        e.orderOccupied = recording.OrderOccupied;
        return e;
    };
    auto polled = [&](Event e) {
        e.position = event.polled;
        return e;
    };
    auto add = [&](const char* step, LogRow::Kind kind, bool shared, std::string path, const char* header,
                   std::string text) {
        progress.rows.push_back({step, kind, shared, std::move(path), header ? header : "", std::move(text)});
    };

    const Config& config = desk.config;
    const std::string local = config.ProgramFolder + cruise;
    stamp = Stamp(desk.clock, progress.localStamp);
    CheckOrderOccupied(recording);
    const Event record = polled(stamped(event.local));
    if (event.html)
        add("local html log", LogRow::Kind::Html, false, local + "Events.htm", nullptr,
            HtmlRow(record, FixForm::Polled));
    add("local event log", LogRow::Kind::Csv, false, local + "Events.csv", EventLogHeader().c_str(),
        WithoutTableEnd(progress, EventCsvRow(record, FixForm::Polled), "; "));
    CheckOrderOccupied(recording);
    add("local list log", LogRow::Kind::Csv, false, local + config.EventListName + ".csv", ListLogHeader().c_str(),
        WithoutTableEnd(progress, EventCsvRow(stamped(event.local), FixForm::Shown), ""));

    if (!config.NetworkMode)
        return;
    const std::string shared = config.DataDirectory + cruise;
    stamp = Stamp(desk.clock, progress.sharedStamp);
    const Event sharedRecord = stamped(event.shared);
    const std::string row = EventCsvRow(sharedRecord, FixForm::Shown);
    if (event.html)
        add("shared html log", LogRow::Kind::Html, true, shared + "Events.htm", nullptr,
            HtmlRow(polled(sharedRecord), FixForm::Polled));
    // The display loader skips this log's first line, so a new log starts with its header.
    add("shared event log", LogRow::Kind::Csv, true, shared + "Events.csv", EventLogHeader().c_str(), row);
    if (!event.correction)
        add("last event file", LogRow::Kind::LastEvent, true, shared + "LastEvent.csv", nullptr, row);
    add("shared list log", LogRow::Kind::Csv, true, shared + config.EventListName + ".csv", ListLogHeader().c_str(),
        row);
}

namespace {

// The last-event file names the event of the row, or a later one.
bool NamesThisOrALaterEvent(Files& files, const std::string& path, const std::string& row)
{
    const auto text = files.readIfThere(path);
    if (!text)
        return false;
    const std::string line = FirstLine(*text);
    return line == row || NumericValue(EventOfRow(line).number) >= NumericValue(EventOfRow(row).number);
}

} // namespace

void PutLogRows(LogDesk& desk, const std::vector<LogRow>& rows, bool lookFirst)
{
    if (rows.empty())
        return;
    const LogRow& first = rows.front();
    Files& files = desk.files;
    auto put = [&] {
        if (first.kind == LogRow::Kind::LastEvent) {
            // The file names one event: the last; another computer's later event stays.
            if (NamesThisOrALaterEvent(files, first.path, rows.back().text))
                return;
            if (first.shared)
                ReplaceUnderLock(desk, first.path, rows.back().text + "\r\n");
            else
                files.replace(first.path, rows.back().text + "\r\n");
            return;
        }
        std::size_t rowBytes = 0;
        for (const LogRow& row : rows)
            rowBytes += row.text.size() + 2;
        auto tailOf = [&](std::string& tail, std::size_t bytes) {
            tail = files.readTail(first.path, bytes);
            return tail.size() < bytes;
        };
        std::string tail;
        // A retry looks far back: other computers may have written since.
        const bool whole = lookFirst && files.exists(first.path) ? tailOf(tail, kLookBack + rowBytes) : true;
        std::vector<std::string> missing;
        for (const LogRow& row : rows)
            if (!lookFirst || !RowIn(tail, whole, row.text))
                missing.push_back(row.text);
        if (missing.empty())
            return;
        if (first.kind == LogRow::Kind::Html)
            AddHtmlRows(files, first.path, missing, desk.config.Settings[1], CruiseName(desk.cruise));
        else
            files.append(first.path, JoinCrLf(missing), first.header);
        // A share that put the append at a place of its own choosing failed
        // it: the retry's far look finds the row or writes it again.
    };
    if (first.shared)
        WithSharedLock(desk, first.path, put);
    else
        put();
}

void PutLogRow(LogDesk& desk, const LogRow& row, bool lookFirst) { PutLogRows(desk, {row}, lookFirst); }

bool WriteLogRow(LogDesk& desk, RecordProgress& progress, const LogRow& row)
{
    // A retry of a row that may have reached the log checks the log's end first.
    const bool retry = !progress.stepsTried.insert(row.step).second;
    if (row.shared || row.kind != LogRow::Kind::Html || desk.files.exists(row.path)) {
        PutLogRow(desk, row, retry);
        return true;
    }
    try {
        PutLogRow(desk, row, retry);
        return true;
    } catch (const FileError&) {
        // The local log could not be started: said once, and the CSV logs go on.
        if (desk.files.exists(row.path))
            throw;
        desk.dialogs.show(Notice(SavedLocallyMessage(desk, "htm")));
        return false;
    }
}

namespace {

// Writes the planned row of the step once, and notes it in the journal.
void WriteStep(LogDesk& desk, RecordProgress& progress, const std::string& step)
{
    for (const LogRow& row : progress.rows)
        if (row.step == step)
            OnceStep(progress, step, [&] {
                if (WriteLogRow(desk, progress, row))
                    JournalWritten(desk, progress, step);
            });
}

} // namespace

void WriteLocalLogs(LogDesk& desk, RecordProgress& progress)
{
    OnceStep(progress, "notices", [&] {
        for (const auto& notice : progress.notices)
            desk.dialogs.show(Notice(notice));
    });
    for (const char* step : {"local html log", "local event log", "local list log"})
        WriteStep(desk, progress, step);
}

namespace {

// The shared rows of the event not yet written, and the CTD file, under
// the logs' lock.
void WriteSharedRows(LogDesk& desk, Recording& recording, const Event& shown, std::optional<FileError>& refused,
                     bool& behind)
{
    RecordProgress& progress = recording.progress;
    Files& files = desk.files;
    auto& waiting = recording.WaitingLogs;
    for (const LogRow& row : progress.rows) {
        // Behind an earlier event that still waits for this log, the row
        // waits too, so that each log keeps the order of the numbers; the
        // other logs take it at once.
        if (!row.shared || progress.stepsDone.count(row.step))
            continue;
        if (waiting.count(row.path)) {
            behind = true;
            continue;
        }
        // An existing file that the drive did not answer for is asked again
        // (the recorder's retry): a share that is up but slow says nothing
        // of saving locally. The drive's refusal and a new log that cannot
        // be started leave the row waiting in the journal.
        // Asked after a failure only: a log the failed write made is retried too.
        try {
            WriteStep(desk, progress, row.step);
        } catch (const FileError& e) {
            if (!e.refused() && files.exists(row.path))
                throw;
            waiting.insert(row.path);
            if (!refused)
                refused = e;
        }
    }
    const auto list = std::find_if(progress.rows.begin(), progress.rows.end(),
                                   [](const LogRow& r) { return r.step == "shared list log"; });
    // The CTD file is replaced as the last-event file is: a drive that did
    // not answer is asked again, its refusal said.
    try {
        if (list != progress.rows.end() && !waiting.count(list->path))
            OnceStep(progress, "ctd file", [&] { WriteCtdFile(desk, recording, shown.event, list->text); });
    } catch (const FileError& e) {
        if (!e.refused() && files.exists(CtdFilePath(desk)))
            throw;
        if (!refused)
            refused = e;
    }
}

} // namespace

void WriteSharedLogs(LogDesk& desk, Recording& recording, Nav& nav, const Event& shown)
{
    RecordProgress& progress = recording.progress;
    if (!desk.config.NetworkMode || progress.sharedWritesSkipped)
        return;
    std::optional<FileError> refused;
    bool behind = false;
    // Every shared row and the CTD file under the logs' lock, taken once:
    // the drive refusing it is said as a refusal of the rows' logs.
    try {
        WithSharedLock(desk, SharedLogsGuard(desk.config, desk.cruise),
                       [&] { WriteSharedRows(desk, recording, shown, refused, behind); });
    } catch (const FileError& e) {
        if (!e.refused())
            throw;
        for (const LogRow& row : progress.rows)
            if (row.shared && !progress.stepsDone.count(row.step))
                recording.WaitingLogs.insert(row.path);
        if (!refused)
            refused = e;
    }
    nav.MetItems.fill("");
    if (refused)
        SharedWriteRefused(desk, progress, *refused);
    else if (behind)
        desk.status(1, "Event " + Trim(shown.number) +
                           " waits behind earlier events for the shared drive; it is written "
                           "there after them.");
}

void SharedWriteRefused(LogDesk& desk, RecordProgress& progress, const FileError& e)
{
    progress.sharedWritesSkipped = true;
    if (e.fault() == FileFault::InUse) {
        desk.status(1, InUseMessage(e.path()));
        return;
    }
    const char* local = e.path().ends_with(".htm") ? "htm" : "csv";
    desk.dialogs.show(Notice(SavedLocallyMessage(desk, local) + ". " + e.path() + ": " + FaultText(e.fault()) +
                             "; the event is written there when the drive takes it."));
}

std::string InUseMessage(const std::string& path)
{
    return path + " is open in another program; the event waits and is written when it is closed.";
}

} // namespace morvane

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

bool WritingAllowed(const App& app)
{
    const std::string& caption = app.frmActivity.Command1[0].text;
    return caption == "Saving Event" || caption == "RECORD EVENT";
}

// LogDate and LogTime from the clock, read once per writer and recording so
// that a retried write carries the time of the event.
void Stamp(App& app, std::optional<LocalTime>& stamp)
{
    if (!stamp)
        stamp = app.ports.clock.now();
    app.nav.LogDate = FormatDate(*stamp);
    app.nav.LogTime = FormatLongTime(*stamp);
}

// The messages are shown once the rows are made, before the first log.
void CheckOrderOccupied(App& app)
{
    std::string& order = app.recording.OrderOccupied;
    if (!Contains(order, "/Table"))
        return;
    app.recording.progress.notices.push_back(order);
    order = ReplaceAll(order, "</TABLE>", "");
}

// A table end typed into a field would cut the HTML logs short. The event
// log's message ends with "; ", the list log's is the row alone.
std::string WithoutTableEnd(App& app, const std::string& row, const char* messageEnd)
{
    if (!Contains(row, "/TABLE"))
        return row;
    app.recording.progress.notices.push_back(row + messageEnd);
    return ReplaceAll(row, "</TABLE>", "");
}

std::string CtdFilePath(const App& app)
{
    const std::string cruise = CruiseName(app.frmActivity.Text1[0].text);
    const std::string name = cruise.size() < 5 ? cruise : Left(cruise, 4);
    return app.config.DataDirectory + name + "CTDATDEPTH.csv";
}

// The CTD file holds the current cast's DEPLOYED row until its AT DEPTH row
// replaces it; a DEPLOYED row never replaces a pending AT DEPTH row.
void WriteCtdFile(App& app, const std::string& row)
{
    const std::string& event = app.frmActivity.Combo1.text;
    bool& pending = app.recording.CtdAtDepthPending;
    if (Contains(event, "CTD AT DEPTH")) {
        app.ports.files.replace(CtdFilePath(app), row + "\r\n");
        pending = true;
    } else if (Contains(event, "CTD RECOVERED") && pending) {
        pending = false;
    } else if (Contains(event, "CTD DEPLOYED") && !pending) {
        app.ports.files.replace(CtdFilePath(app), row + "\r\n");
    }
}

} // namespace

std::string SavedLocallyMessage(const App& app, const std::string& extension)
{
    return "Unable to write to Network Drive!  Saved locally (" +
           CruiseFile(app.config.ProgramFolder, app.frmActivity.Text1[0].text, "Events." + extension) + ")";
}

void OnceStep(App& app, const std::string& step, const std::function<void()>& action)
{
    auto& done = app.recording.progress.stepsDone;
    if (done.count(step))
        return;
    action();
    done.insert(step);
}

namespace {

// How far back a row is looked for: more than any computer writes between
// two looks of this one.
constexpr std::size_t kLookBack = 64 * 1024;
// How far back rows just written under the log's lock are read: their
// bytes and the line before them, in one read of the disk at any length.
constexpr std::size_t kReadBack = 1024;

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

void PlanLogRows(App& app, const Event& localEvent, const Event& sharedEvent)
{
    RecordProgress& progress = app.recording.progress;
    if (!progress.rows.empty() || !WritingAllowed(app))
        return;
    const FrmActivity& w = app.frmActivity;
    const std::string cruise = CruiseName(localEvent.cruise);
    // Each log carries the local time of its write and the order occupied
    // as the rows' making left it; the event and HTML logs the poll's position.
    auto stamped = [&](const Event& event) {
        Event e = event;
        e.localDate = app.nav.LogDate;
        e.localTime = app.nav.LogTime;
        e.orderOccupied = app.recording.OrderOccupied;
        return e;
    };
    auto polled = [&](Event e) {
        e.position = PolledFix(app.nav);
        return e;
    };
    auto add = [&](const char* step, LogRow::Kind kind, bool shared, std::string path, const char* header,
                   std::string text) {
        progress.rows.push_back({step, kind, shared, std::move(path), header ? header : "", std::move(text)});
    };

    const std::string local = app.config.ProgramFolder + cruise;
    Stamp(app, progress.localStamp);
    CheckOrderOccupied(app);
    const Event record = polled(stamped(localEvent));
    if (w.mnuhtml.checked)
        add("local html log", LogRow::Kind::Html, false, local + "Events.htm", nullptr,
            HtmlRow(record, FixForm::Polled));
    add("local event log", LogRow::Kind::Csv, false, local + "Events.csv", EventLogHeader().c_str(),
        WithoutTableEnd(app, EventCsvRow(record, FixForm::Polled), "; "));
    CheckOrderOccupied(app);
    add("local list log", LogRow::Kind::Csv, false, local + app.config.EventListName + ".csv", ListLogHeader().c_str(),
        WithoutTableEnd(app, EventCsvRow(stamped(localEvent), FixForm::Shown), ""));

    if (!app.config.NetworkMode)
        return;
    const std::string shared = app.config.DataDirectory + cruise;
    Stamp(app, progress.sharedStamp);
    const Event sharedRecord = stamped(sharedEvent);
    const std::string row = EventCsvRow(sharedRecord, FixForm::Shown);
    if (w.mnuhtml.checked)
        add("shared html log", LogRow::Kind::Html, true, shared + "Events.htm", nullptr,
            HtmlRow(polled(sharedRecord), FixForm::Polled));
    // The display loader skips this log's first line, so a new log starts with its header.
    add("shared event log", LogRow::Kind::Csv, true, shared + "Events.csv", EventLogHeader().c_str(), row);
    if (!app.review.EditingRow)
        add("last event file", LogRow::Kind::LastEvent, true, shared + "LastEvent.csv", nullptr, row);
    add("shared list log", LogRow::Kind::Csv, true, shared + app.config.EventListName + ".csv", ListLogHeader().c_str(),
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

void PutLogRows(App& app, const std::vector<LogRow>& rows, bool lookFirst)
{
    if (rows.empty())
        return;
    const LogRow& first = rows.front();
    Files& files = app.ports.files;
    auto put = [&] {
        if (first.kind == LogRow::Kind::LastEvent) {
            // The file names one event: the last; another computer's later event stays.
            if (NamesThisOrALaterEvent(files, first.path, rows.back().text))
                return;
            if (first.shared)
                ReplaceUnderLock(app, first.path, rows.back().text + "\r\n");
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
            AddHtmlRows(files, first.path, missing, app.config.Settings[1], CruiseName(app.frmActivity.Text1[0].text));
        else
            files.append(first.path, JoinCrLf(missing), first.header);
        // A share that writes an append at a place of its own choosing shows
        // here: the row is written again, never lost.
        // Under the lock nothing follows them but a row written at a place
        // of the share's choosing, which the retry's far look finds.
        if (!first.shared)
            return;
        const bool nowWhole = tailOf(tail, kReadBack + rowBytes);
        for (const std::string& row : missing)
            if (!RowIn(tail, nowWhole, row))
                throw FileError(first.path, "The row did not reach the log whole");
    };
    if (first.shared)
        WithSharedLock(app, first.path, put);
    else
        put();
}

void PutLogRow(App& app, const LogRow& row, bool lookFirst) { PutLogRows(app, {row}, lookFirst); }

bool WriteLogRow(App& app, const LogRow& row)
{
    // A retry of a row that may have reached the log checks the log's end first.
    const bool retry = !app.recording.progress.stepsTried.insert(row.step).second;
    if (row.shared || row.kind != LogRow::Kind::Html || app.ports.files.exists(row.path)) {
        PutLogRow(app, row, retry);
        return true;
    }
    try {
        PutLogRow(app, row, retry);
        return true;
    } catch (const FileError&) {
        // The local log could not be started: said once, and the CSV logs go on.
        if (app.ports.files.exists(row.path))
            throw;
        app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "htm")));
        return false;
    }
}

namespace {

// Writes the planned row of the step once, and notes it in the journal.
void WriteStep(App& app, const std::string& step)
{
    for (const LogRow& row : app.recording.progress.rows)
        if (row.step == step)
            OnceStep(app, step, [&] {
                if (WriteLogRow(app, row))
                    JournalWritten(app, step);
            });
}

} // namespace

void WriteLocalLogs(App& app)
{
    if (!WritingAllowed(app))
        return;
    OnceStep(app, "notices", [&] {
        for (const auto& notice : app.recording.progress.notices)
            app.ports.dialogs.show(Notice(notice));
    });
    for (const char* step : {"local html log", "local event log", "local list log"})
        WriteStep(app, step);
}

void WriteSharedLogs(App& app)
{
    RecordProgress& progress = app.recording.progress;
    if (!WritingAllowed(app) || !app.config.NetworkMode || progress.sharedWritesSkipped)
        return;
    Files& files = app.ports.files;
    auto& waiting = app.recording.WaitingLogs;
    std::optional<FileError> refused;
    bool behind = false;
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
            WriteStep(app, row.step);
        } catch (const FileError& e) {
            if (!e.refused() && files.exists(row.path))
                throw;
            waiting.insert(row.path);
            if (!refused)
                refused = e;
        }
    }
    app.nav.MetItems.fill("");
    const auto list = std::find_if(progress.rows.begin(), progress.rows.end(),
                                   [](const LogRow& r) { return r.step == "shared list log"; });
    // The CTD file is replaced as the last-event file is: a drive that did
    // not answer is asked again, its refusal said.
    try {
        if (list != progress.rows.end() && !waiting.count(list->path))
            OnceStep(app, "ctd file",
                     [&] { WithSharedLock(app, CtdFilePath(app), [&] { WriteCtdFile(app, list->text); }); });
    } catch (const FileError& e) {
        if (!e.refused() && files.exists(CtdFilePath(app)))
            throw;
        if (!refused)
            refused = e;
    }
    if (refused)
        SharedWriteRefused(app, *refused);
    else if (behind)
        app.frmActivity.StatusBar1.setText(1, "Event " + Trim(app.frmActivity.Text1[5].text) +
                                                  " waits behind earlier events for the shared drive; it is written "
                                                  "there after them.");
}

void SharedWriteRefused(App& app, const FileError& e)
{
    app.recording.progress.sharedWritesSkipped = true;
    if (e.fault() == FileFault::InUse) {
        app.frmActivity.StatusBar1.setText(1, InUseMessage(e.path()));
        return;
    }
    const char* local = e.path().ends_with(".htm") ? "htm" : "csv";
    app.ports.dialogs.show(Notice(SavedLocallyMessage(app, local) + ". " + e.path() + ": " + FaultText(e.fault()) +
                                  "; the event is written there when the drive takes it."));
}

std::string InUseMessage(const std::string& path)
{
    return path + " is open in another program; the event waits and is written when it is closed.";
}

} // namespace morvane

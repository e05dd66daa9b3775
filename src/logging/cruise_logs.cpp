#include "logging/cruise_logs.h"

#include "logging/event_record.h"
#include "ground/formats.h"
#include "logging/html_log.h"
#include "ground/text.h"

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

// Whether the row already stands as a whole line near the end of the log: a
// write that failed after its bytes reached the disk must not log it twice.
bool RowIsAtTheEnd(Files& files, const std::string& path, const std::string& row)
{
    constexpr std::size_t kTail = 64 * 1024;
    const std::string tail = files.readTail(path, kTail);
    const std::string line = row + "\r\n";
    const auto at = tail.rfind(line);
    return at != std::string::npos && (at == 0 ? tail.size() < kTail : tail[at - 1] == '\n');
}

// Appends the row; a new log gets its header first, in the same step, so
// that two computers starting the log at once give it one header. A retry
// of a row that may have reached the log checks the log's end first.
void AppendRow(App& app, const std::string& step, const std::string& path, const char* header, const std::string& row)
{
    OnceStep(app, step, [&] {
        Files& files = app.ports.files;
        auto& tried = app.recording.progress.stepsTried;
        const bool retry = !tried.insert(step).second;
        if (retry && files.exists(path) && RowIsAtTheEnd(files, path, row))
            return;
        if (header && !files.exists(path) && files.create(path, std::string(header) + "\r\n" + row + "\r\n"))
            return;
        files.append(path, row + "\r\n");
    });
}

void CheckOrderOccupied(App& app)
{
    std::string& order = app.recording.OrderOccupied;
    if (!Contains(order, "/Table"))
        return;
    app.ports.dialogs.show(Notice(order));
    order = ReplaceAll(order, "</TABLE>", "");
}

// A table end typed into a field would cut the HTML logs short. The event
// log's message ends with "; ", the list log's is the row alone.
std::string WithoutTableEnd(App& app, const std::string& row, const std::string& step, const char* messageEnd)
{
    if (!Contains(row, "/TABLE"))
        return row;
    OnceStep(app, step, [&] { app.ports.dialogs.show(Notice(row + messageEnd)); });
    return ReplaceAll(row, "</TABLE>", "");
}

std::string CtdFilePath(const App& app)
{
    const std::string& cruise = app.frmActivity.Text1[0].text;
    const std::string name = cruise.size() < 5 ? cruise : Left(Trim(cruise), 4);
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
    return "Unable to write to Network Drive!  Saved locally (" + app.config.ProgramFolder +
           app.frmActivity.Text1[0].text + "Events." + extension + ")";
}

void OnceStep(App& app, const std::string& step, const std::function<void()>& action)
{
    auto& done = app.recording.progress.stepsDone;
    if (done.count(step))
        return;
    action();
    done.insert(step);
}

void WriteLocalLogs(App& app)
{
    if (!WritingAllowed(app))
        return;
    const FrmActivity& w = app.frmActivity;
    const std::string base = app.config.ProgramFolder + w.Text1[0].text;
    const std::string eventLog = base + "Events.csv";
    const std::string htmlLog = base + "Events.htm";
    const std::string listLog = base + app.config.EventListName + ".csv";
    Stamp(app, app.recording.progress.localStamp);
    const std::string comment = LogComment(app, CommentForm::Local);
    OnceStep(app, "local order check", [&] { CheckOrderOccupied(app); });

    const EventRecord record = AssembleRecord(app, PositionForm::LastPosition, comment);
    if (w.mnuhtml.checked)
        OnceStep(app, "local html log", [&] { AppendHtmlRow(app, htmlLog, HtmlRow(record)); });
    AppendRow(app, "local event log", eventLog, kEventLogHeader,
              WithoutTableEnd(app, CsvRow(record), "local event check", "; "));

    OnceStep(app, "local order check again", [&] { CheckOrderOccupied(app); });
    const EventRecord listRecord = AssembleRecord(app, PositionForm::BoxTexts, comment);
    AppendRow(app, "local list log", listLog, kListLogHeader,
              WithoutTableEnd(app, CsvRow(listRecord), "local list check", ""));
}

void WriteSharedLogs(App& app)
{
    RecordProgress& progress = app.recording.progress;
    if (!WritingAllowed(app) || !app.config.NetworkMode || progress.sharedWritesSkipped)
        return;
    Files& files = app.ports.files;
    const std::string base = app.config.DataDirectory + app.frmActivity.Text1[0].text;
    const std::string eventLog = base + "Events.csv";
    const std::string htmlLog = base + "Events.htm";
    const std::string listLog = base + app.config.EventListName + ".csv";
    const std::string lastEventFile = base + "LastEvent.csv";
    Stamp(app, progress.sharedStamp);
    const bool eventLogExists = files.exists(eventLog);

    const std::string comment = LogComment(app, CommentForm::Shared);
    const std::string row = CsvRow(AssembleRecord(app, PositionForm::BoxTexts, comment));
    if (app.frmActivity.mnuhtml.checked) {
        const std::string html = HtmlRow(AssembleRecord(app, PositionForm::LastPosition, comment));
        OnceStep(app, "shared html log", [&] { AppendHtmlRow(app, htmlLog, html); });
    }

    auto reportAndSkip = [&] {
        app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "csv")));
        progress.sharedWritesSkipped = true;
    };
    if (eventLogExists) {
        AppendRow(app, "shared event log", eventLog, nullptr, row);
    } else {
        try {
            // The display loader skips this log's first line, so a new log starts with its header.
            AppendRow(app, "shared event log", eventLog, kEventLogHeader, row);
        } catch (const FileError&) {
            reportAndSkip();
        }
    }
    if (progress.sharedWritesSkipped)
        return;
    try {
        if (!app.review.EditingRow)
            OnceStep(app, "last event file", [&] { files.replace(lastEventFile, row + "\r\n"); });
        AppendRow(app, "shared list log", listLog, kListLogHeader, row);
        app.nav.MetItems.fill("");
        OnceStep(app, "ctd file", [&] { WriteCtdFile(app, row); });
    } catch (const FileError&) {
        reportAndSkip();
    }
}

} // namespace morvane

/*
 * Writes one recorded event to the logs in the program folder and, in network mode, to those in
 * the data directory. Both writers take a time stamp, assemble the record and append it to the
 * event, list and optional HTML logs. Each write is a named step in the recording's progress, so a
 * writer called again after a failure continues where it stopped and adds no row twice. If the
 * shared folder fails at certain steps, the user gets a notice and the remaining shared writes are
 * dropped for that recording.
 */
#include "cruise_logs.h"

#include "event_record.h"
#include "formats.h"
#include "html_log.h"
#include "text.h"

namespace morvane {

namespace {

bool WritingAllowed(const App& app)
{
    // The button's caption serves as the state. Both writers return silently unless it matches one
    // of these texts exactly, so a changed caption must be changed here too.
    const std::string& caption = app.frmActivity.Command1[0].text;
    return caption == "Saving Event" || caption == "RECORD EVENT";
}

// LogDate and LogTime from the clock, read once per writer and recording so
// that a retried write carries the time of the event.
void Stamp(App& app, std::optional<LocalTime>& stamp)
{
    if (!stamp)
        stamp = app.ports.clock.now();
    // Set again even when the stamp exists, because the local and shared writers keep separate
    // stamps and share these two fields.
    app.nav.LogDate = FormatDate(*stamp);
    app.nav.LogTime = FormatLongTime(*stamp);
}

void AppendCsv(Files& files, const std::string& path, const char* header, const std::string& row)
{
    files.append(path, files.exists(path) ? row + "\r\n" : std::string(header) + "\r\n" + row + "\r\n");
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
    // The notice appears once per step name, but the row is cleaned on every call, since a retry
    // assembles it afresh.
    OnceStep(app, step, [&] { app.ports.dialogs.show(Notice(row + messageEnd)); });
    return ReplaceAll(row, "</TABLE>", "");
}

std::string CtdFilePath(const App& app)
{
    const std::string& cruise = app.frmActivity.Text1[0].text;
    // A name of up to four characters is used as it is; a longer one is trimmed and cut, so
    // "XY1234" gives XY12CTDATDEPTH.csv.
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
        // Set only after the write, so a FileError leaves the flag as it was. CTD RECOVERED clears
        // it without touching the file, which lets the next DEPLOYED row in.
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

// A step is marked done only after its action returns; if the action throws, the step runs again
// on the next attempt. Step names must therefore be unique within a recording.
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
    OnceStep(app, "local event log", [&] {
        AppendCsv(app.ports.files, eventLog, kEventLogHeader, WithoutTableEnd(app, CsvRow(record), "local event check", "; "));
    });

    // Needs a name of its own, or OnceStep would skip it as already done.
    OnceStep(app, "local order check again", [&] { CheckOrderOccupied(app); });
    const EventRecord listRecord = AssembleRecord(app, PositionForm::BoxTexts, comment);
    OnceStep(app, "local list log", [&] {
        AppendCsv(app.ports.files, listLog, kListLogHeader, WithoutTableEnd(app, CsvRow(listRecord), "local list check", ""));
    });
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
    // This one row goes to the shared event log, last event, list and CTD files, with the position
    // from the box texts. The local event log uses the last position instead.
    const std::string row = CsvRow(AssembleRecord(app, PositionForm::BoxTexts, comment));
    if (app.frmActivity.mnuhtml.checked) {
        const std::string html = HtmlRow(AssembleRecord(app, PositionForm::LastPosition, comment));
        OnceStep(app, "shared html log", [&] { AppendHtmlRow(app, htmlLog, html); });
    }

    auto reportAndSkip = [&] {
        app.ports.dialogs.show(Notice(SavedLocallyMessage(app, "csv")));
        progress.sharedWritesSkipped = true;
    };
    OnceStep(app, "shared event log", [&] {
        // Outside the try, so a FileError on an existing log leaves this function with the step
        // still open for a retry. Failing to start a new log is reported and ends the shared
        // writes.
        if (eventLogExists) {
            files.append(eventLog, row + "\r\n");
            return;
        }
        try {
            // The display loader skips this log's first line, so a new log starts with its header.
            files.append(eventLog, std::string(kEventLogHeader) + "\r\n" + row + "\r\n");
        } catch (const FileError&) {
            reportAndSkip();
        }
    });
    if (progress.sharedWritesSkipped)
        return;
    try {
        if (!app.review.EditingRow)
            OnceStep(app, "last event file", [&] { files.replace(lastEventFile, row + "\r\n"); });
        OnceStep(app, "shared list log", [&] { AppendCsv(files, listLog, kListLogHeader, row); });
        // Cleared only once the list log is written. The row for the CTD file is already a
        // finished string, so this does not alter it.
        app.nav.MetItems.fill("");
        OnceStep(app, "ctd file", [&] { WriteCtdFile(app, row); });
    } catch (const FileError&) {
        reportAndSkip();
    }
}

} // namespace morvane

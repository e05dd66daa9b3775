#include "flows/recording.h"

#include "logging/cruise_logs.h"
#include "logging/event_numbering.h"
#include "logging/event_record.h"
#include "logging/journal.h"
#include "events/activity_name.h"
#include "flows/activity_stages.h"
#include "flows/comment_box.h"
#include "ground/formats.h"
#include "logging/shared_drive.h"
#include "review/event_log_rows.h"
#include "ground/text.h"
#include "ground/event_table.h"
#include "flows/event_number_box.h"
#include "flows/log_desk_of.h"
#include "flows/order_occupied_shown.h"
#include "flows/waiting_events.h"
#include "flows/window_event.h"

#include <algorithm>
#include <limits>

namespace morvane {

namespace {

constexpr int kRetriesBeforeQuestion = 6;

// The logs are written only while the main button says that an event is
// being saved (or may be recorded).
bool LogsMayBeWritten(const App& app)
{
    const std::string& caption = app.frmActivity.Command1[0].text;
    return caption == "Saving Event" || caption == "RECORD EVENT";
}

// Every row of the event, as the window shows it, once per recording.
void PlanLogRows(App& app, LogDesk& desk)
{
    if (!LogsMayBeWritten(app))
        return;
    PlanLogRows(desk, app.recording,
                {EventOfWindow(app, EventView::LocalLogs), EventOfWindow(app, EventView::SharedLogs),
                 PolledFix(app.nav), app.frmActivity.mnuhtml.checked, app.review.EditingRow});
}

// The navigation and time questions; false when the operator declines.
bool NavigationIsLive(App& app, const Event& shown)
{
    Message question;
    if (shown.position.status == FixStatus::NoFix)
        question = {"Navigation fields not updated!", "Navigation fields have not updated, record event anyways? Y/N",
                    Buttons::YesNo, Icon::Exclamation};
    else if (shown.localTime == app.recording.LastEventTime)
        question = {"Time hasn't updated!", "GPS Time hasn't changed since the last event, record anyways? Y/N",
                    Buttons::YesNo, Icon::Exclamation};
    else
        return true;
    return app.ports.dialogs.show(question) == Answer::Yes;
}

// An empty Event box is asked about: a key meant for a question may have
// replaced the event's text. False when the operator declines.
bool EventIsNamed(App& app)
{
    if (!Trim(app.frmActivity.Combo1.text).empty())
        return true;
    return app.ports.dialogs.show({"No event!", "The Event box is empty, record the event anyways? Y/N", Buttons::YesNo,
                                   Icon::Exclamation}) == Answer::Yes;
}

// The grid row the recording writes, and what it held before.
struct GridRowBefore {
    int row;
    std::vector<std::string> cells;
};

GridRowBefore WriteGridRow(App& app)
{
    FrmActivity& w = app.frmActivity;
    Review& review = app.review;
    if (review.NextGridRow == 0)
        review.NextGridRow = 1;
    // The header row is never a target, whatever was selected.
    const int row = review.EditingRow ? std::max(1, w.EventLog.rowSel()) : review.NextGridRow;
    EnsureEventLogRow(app.review, row);
    Grid& grid = w.EventLog;
    GridRowBefore before{row, {}};
    for (int col = 0; col < grid.cols(); ++col)
        before.cells.push_back(grid.cell(row, col));
    const Event shown = EventOfWindow(app, EventView::Grid);
    const auto cells = GridCells(shown, FixForm::Shown);
    for (std::size_t col = 0; col < cells.size(); ++col)
        grid.setCell(row, static_cast<int>(col), cells[col]);
    app.recording.LastEventTime = shown.localTime;
    if (!review.EditingRow) {
        if (!Contains(review.LastEventLine, "ARRIVAL") && Contains(ToUpper(shown.event), "ARRIVAL"))
            AdvanceOrderOccupied(app);
        else
            LoadOrderOccupied(app);
        app.recording.PreviousEvent = Trim(shown.event);
    }
    return before;
}

// An abandoned recording that reached no log leaves the grid as it was:
// the grid shows what the logs hold. False when some log holds it.
bool UndoGridRow(App& app, const GridRowBefore& before)
{
    const auto& done = app.recording.progress.stepsDone;
    for (const char* log : {"local html log", "local event log", "local list log", "shared html log",
                            "shared event log", "shared list log"})
        if (done.count(log))
            return false;
    Grid& grid = app.frmActivity.EventLog;
    for (int col = 0; col < grid.cols(); ++col)
        grid.setCell(before.row, col, before.cells[static_cast<std::size_t>(col)]);
    if (!app.review.EditingRow)
        --app.review.NextGridRow;
    return true;
}

// The event number and the logs. A failure is retried after 2 seconds from
// the step that failed; past six retries the operator decides, unless the
// drive refused the number file: the event is then saved locally.
// The rows of every log reach the journal once the number file names the
// event and before the first log is touched, so that a logger that dies
// anywhere from here completes the event at its next start. A number raised
// on a retry journals the rows again under it.
void Journal(App& app)
{
    RecordProgress& progress = app.recording.progress;
    if (!progress.journalId.empty() && progress.journaledNumber == app.frmActivity.Text1[5].text)
        return;
    progress.rows.clear();
    progress.notices.clear();
    LogDesk desk = DeskOf(app);
    PlanLogRows(app, desk);
    JournalRecording(desk, progress, app.frmActivity.Text1[5].text);
}

// Past the retries: the operator decides whether to go on trying. A drive
// that refused the write is named with its answer, so that nobody looks for
// a read fault.
Message RetryQuestion(const App& app, const FileError& e)
{
    if (!e.refused())
        return {"Unable to READ from the server!",
                "Having trouble reading " + app.config.EventNumberPath + " Y to retry after checking Q is available.",
                Buttons::YesNo, Icon::Critical};
    return {"Unable to write to the server!",
            "Unable to write " + e.path() + ": " + FaultText(e.fault()) +
                ". The event is not recorded yet. Y to retry once the drive takes it, N to give the event up.",
            Buttons::YesNo, Icon::Critical};
}

// The drive refuses the event-number file for good (read-only, full, not
// there), or the shared drive is away: the event is kept in the journal, on
// this computer, until the drive takes the number file again; it then gets
// the next number and goes to every log. Only the number file gives a
// number that no other computer can take. False for a correction or a
// Julian number, whose number needs no file, and once the number file named
// the event.
bool SaveLocally(App& app, const FileError& cause, bool away)
{
    RecordProgress& progress = app.recording.progress;
    if ((!cause.refused() && !away) || app.review.EditingRow || JulianScheme(app.config) ||
        progress.stepsDone.count("event number file"))
        return false;
    progress.rows.clear();
    progress.notices.clear();
    LogDesk desk = DeskOf(app);
    PlanLogRows(app, desk);
    JournalRecording(desk, progress, app.frmActivity.Text1[5].text, false);
    progress.numberPending = true;
    app.ports.dialogs.show(Notice("Unable to write to Network Drive!  Saved locally (" + JournalPath(app.config) +
                                  "). " + cause.path() + ": " + FaultText(cause.fault()) +
                                  "; the event gets its number and goes to the logs when the drive takes it."));
    return true;
}

bool SavedLocally(App& app, const FileError& cause, bool away)
{
    try {
        return SaveLocally(app, cause, away);
    } catch (const FileError&) {
        return false; // the program folder fails too: the operator decides
    }
}

bool CommitAndWrite(App& app)
{
    int retries = 0;
    for (;;) {
        try {
            // A correction keeps the number of the row being corrected.
            if (app.review.EditingRow) {
                Journal(app);
            } else if (JulianScheme(app.config)) {
                OnceStep(app.recording.progress, "julian number", [&] {
                    app.frmActivity.Text1[5].text = JulianEventNumber(app.numbering, app.ports.clock, app.config);
                });
                Journal(app);
            } else {
                CommitEventNumber(app, [&](bool) { Journal(app); });
            }
            if (LogsMayBeWritten(app)) {
                LogDesk desk = DeskOf(app);
                WriteLocalLogs(desk, app.recording.progress);
            }
            app.numbering.ClearingEvent = false;
            if (LogsMayBeWritten(app)) {
                LogDesk desk = DeskOf(app);
                WriteSharedLogs(desk, app.recording, app.nav, EventOfWindow(app, EventView::Grid));
            }
            return true;
        } catch (const FileError& e) {
            // A drive that has been away a while answers no retry: the event
            // is saved on this computer at once, not after the operator has waited.
            const bool away =
                !e.refused() && SharedDriveAwayAWhile(app.ports.files, app.ports.clock, app.config, app.numbering);
            if (away && SavedLocally(app, e, true))
                return true;
            app.ports.waits.wait(std::chrono::seconds(2));
            if (++retries <= kRetriesBeforeQuestion)
                continue;
            if (SavedLocally(app, e, away))
                return true;
            if (app.ports.dialogs.show(RetryQuestion(app, e)) != Answer::Yes)
                return false;
            retries = 0;
        }
    }
}

// Counts the recording while a log lacks its row, and shows what waits.
void AfterRecording(App& app)
{
    LogDesk desk = DeskOf(app);
    AfterRecording(desk, app.recording);
    ShowWaitingEvents(app);
}

} // namespace

bool RecordEvent(App& app)
{
    FrmActivity& w = app.frmActivity;
    w.Timer1.enabled = true;
    w.Timer1.interval = static_cast<int>(app.config.SamplingInterval);
    w.Command1[0].text = "Saving Event";
    w.Command1[0].enabled = false;
    app.recording.progress = {};

    // A correction keeps the number of its row.
    if (!app.review.EditingRow && !CheckTypedEventNumber(app)) {
        w.Command1[0].text = "RECORD EVENT";
        w.Command1[0].enabled = true;
        return false;
    }
    if (!NavigationIsLive(app, EventOfWindow(app, EventView::Grid)) || !EventIsNamed(app)) {
        w.Command1[0].text = "RECORD EVENT";
        w.Command1[0].enabled = true;
        EndManualEventNumber(app);
        return false;
    }
    // A correction keeps the number of the row being corrected.
    if (!app.review.EditingRow) {
        if (JulianScheme(app.config))
            w.Text1[5].text = JulianEventNumber(app.numbering, app.ports.clock, app.config);
        else
            RefreshEventNumber(app);
    }

    const GridRowBefore before = WriteGridRow(app);
    ActivityFromEvent(app.events, app.frmActivity.Combo1.text, app.config.EventListName);
    if (!app.review.EditingRow)
        ++app.review.NextGridRow;

    // Events that wait for the shared drive stay queued for the poll: this
    // one's shared rows join the queue behind them where they wait.
    if (!CommitAndWrite(app)) {
        if (UndoGridRow(app, before)) {
            try {
                LogDesk desk = DeskOf(app);
                JournalAbandoned(desk, app.recording.progress);
            } catch (const FileError&) {
                // Never journaled, or the program folder is failing too.
            }
        } else {
            AfterRecording(app);
        }
        return false;
    }
    AfterRecording(app);

    // An event that waits for its number used none.
    if (!app.review.EditingRow && !app.recording.progress.numberPending &&
        app.numbering.NextEventNumber < std::numeric_limits<std::int32_t>::max())
        ++app.numbering.NextEventNumber;
    w.Text1[5].text = std::to_string(app.numbering.NextEventNumber);
    ClearCommentOptions(app);
    // The recorded text is still in the Event box: the next stage follows from it.
    if (!app.review.EditingRow)
        AdvanceEventStage(app);
    app.review.EditingRow = false;
    return true;
}

void ClearCommentOptions(App& app)
{
    FrmActivity& w = app.frmActivity;
    for (Control& option : w.Option5)
        option.value = false;
    for (Control& option : w.Option3)
        option.value = false;
    for (Control& option : w.Option4)
        option.value = false;
    SetCommentsText(app, "Comments: ");
}

} // namespace morvane

/*
 * Connects the event number box, Text1(5), with the event numbering. Most functions here build a
 * LogDesk from the App and call an overload of the same name that takes the desk, the numbering
 * state and the box's text. What comes back decides what the window shows: menu captions, a grid
 * row, a comment or an unlocked box. ManualEventNumber and the box's lock change together, in
 * ReleaseEventNumberBox and EndManualEventNumber.
 */
#include "flows/event_number_box.h"

#include "flows/comment_box.h"
#include "flows/log_desk_of.h"
#include "ground/event_table.h"
#include "logging/event_numbering.h"
#include "review/event_log_rows.h"

namespace morvane {

namespace {

// A reference, so that the numbering can change the text of the window itself.
std::string& Box(App& app) { return app.frmActivity.Text1[5].text; }

// Another computer's last event in the next grid row.
void ShowInGrid(App& app, const Event& event)
{
    // Row 0 is the header: an empty grid starts at row 1, as the recorder does.
    int& row = app.review.NextGridRow;
    if (row == 0)
        row = 1;
    EnsureEventLogRow(app.review, row);
    // The grid's date and time are the computer's own (PST), as for the events recorded here.
    const auto cells = GridCells(event, FixForm::Shown);
    for (std::size_t col = 0; col < cells.size(); ++col)
        app.frmActivity.EventLog.setCell(row, static_cast<int>(col), cells[col]);
    // This moves NextGridRow itself: in an empty grid 0 becomes 1, the event fills row 1, and 2 is
    // left for the next event.
    ++row;
}

} // namespace

bool TakeEventNumberAtStart(App& app)
{
    LogDesk desk = DeskOf(app);
    switch (TakeEventNumberAtStart(desk, app.numbering, Box(app))) {
    case StartNumber::Unreadable:
        return false;
    case StartNumber::LocalFiles:
        // The fall-back comes first, as it is handed the configuration from which the two captions
        // are then read.
        FallBackToLocalFiles(desk, app.config, app.numbering, Box(app));
        app.frmActivity.mnuEventNumFile.caption = app.config.EventNumberPath;
        app.frmActivity.mnuCurrPos.caption = app.config.PositionFilePath;
        break;
    case StartNumber::Taken:
        break;
    }
    return true;
}

bool PollEventNumber(App& app)
{
    // The button is as it was afterwards.
    Control& button = app.frmActivity.Command1[0];
    const bool enabled = button.enabled;
    // The destructor runs on every way out, an exception included. It puts back the earlier state,
    // so a button that was disabled before the poll stays disabled.
    struct Restore {
        Control& button;
        bool enabled;
        ~Restore() { button.enabled = enabled; }
    } restore{button, enabled};
    button.enabled = false;
    LogDesk desk = DeskOf(app);
    const NumberPoll poll = PollEventNumber(desk, app.numbering, Box(app), app.review.LastEventLine,
                                            [&](const Event& event) { ShowInGrid(app, event); });
    if (poll == NumberPoll::TypeTheNumber)
        ReleaseEventNumberBox(app);
    return poll != NumberPoll::Quit;
}

void RefreshEventNumber(App& app)
{
    LogDesk desk = DeskOf(app);
    RefreshEventNumber(desk, app.numbering, Box(app));
}

void CommitEventNumber(App& app, const std::function<void(bool)>& onceTheNumberIsKnown)
{
    LogDesk desk = DeskOf(app);
    CommitEventNumber(desk, app.numbering, app.recording.progress, Box(app), onceTheNumberIsKnown);
}

bool RollBackEventNumber(App& app)
{
    LogDesk desk = DeskOf(app);
    // When nothing was rolled back, the function leaves before the comment is touched.
    if (!RollBackEventNumber(desk, app.numbering, Box(app)))
        return false;
    // A Julian number gives nothing back to say.
    if (!JulianScheme(app.config))
        SetCommentsText(app, app.frmActivity.txtComments.text + "erase previous event ;");
    return true;
}

bool CheckTypedEventNumber(App& app)
{
    return CheckTypedEventNumber(app.ports.dialogs, app.config, app.numbering, Box(app));
}

void Text1_DblClick(App& app, int)
{
    const Answer answer = app.ports.dialogs.show(
        {"Enter Event Number Manually Y/N?",
         "This field is auto-incremented by the program! Manual entry override? Y/N?", Buttons::YesNo, Icon::Critical});
    // Whichever box was clicked, Yes releases Text1(5); another answer changes nothing.
    if (answer == Answer::Yes)
        ReleaseEventNumberBox(app);
}

void ReleaseEventNumberBox(App& app)
{
    app.numbering.ManualEventNumber = true;
    // The text as it stands at the release, before the operator types over it.
    app.numbering.ReleasedBoxText = Box(app);
    app.frmActivity.Text1[5].locked = false;
}

void EndManualEventNumber(App& app)
{
    app.numbering.ManualEventNumber = false;
    // ReleasedBoxText is left as it was; only the flag and the lock go back.
    app.frmActivity.Text1[5].locked = true;
}

} // namespace morvane

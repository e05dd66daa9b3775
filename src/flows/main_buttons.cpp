/*
 * Handles the main command buttons: starting, recording events, composing stage and station
 * events, clearing the last row and quitting. Command1_Click sends quit and clear to their own
 * paths. The stage and station buttons first fill the Event box; then the caption of Command1[0],
 * which doubles as the program's state, decides whether the press starts the sequence or may
 * record. A start or recording that returns false ends the handler at once, without the closing
 * wait and caption reset.
 */
#include "flows/main_buttons.h"

#include "flows/event_number_box.h"
#include "logging/event_numbering.h"
#include "flows/manual_line_sta.h"
#include "ground/formats.h"
#include "ground/position_source.h"
#include "flows/manual_selection.h"
#include "nav/position_file.h"
#include "flows/line_sta_modes.h"
#include "flows/gps_window.h"
#include "flows/quit.h"
#include "flows/recording.h"
#include "ground/text.h"

namespace morvane {

namespace {

void CommonExit(App& app)
{
    // The caption is state as well as text: PollPosition reads a position only while it is exactly
    // "RECORD EVENT".
    app.frmActivity.Command1[0].text = "RECORD EVENT";
    app.frmActivity.Command1[0].enabled = true;
}

void UnderlineStageButton(App& app, int pressed)
{
    // Buttons 4 to 7 exclude each other: pressing 5 underlines it and clears 4, 6 and 7.
    for (int i = 4; i <= 7; ++i)
        app.frmActivity.Command1[i].underline = i == pressed;
}

void SetLoggingCaption(App& app)
{
    Control& button = app.frmActivity.Command1[0];
    button.text = "RECORD EVENT";
    button.toolTip = "Saves the event number and all data displayed into the Cruise events log.";
}

// The PC clock option, the position source and the Line.Sta method of the configuration.
void ApplyStartSettings(App& app)
{
    FrmActivity& w = app.frmActivity;
    const auto& s = app.config.Settings;
    static const char* clocks[] = {"PST", "PDT", "UTC"};
    // "PDT" matches k = 1, so only optPST[1] is set; a setting that is none of the three leaves
    // the options as they were.
    for (int k = 0; k < 3; ++k)
        if (s[21] == clocks[k])
            for (int j = 0; j < 3; ++j)
                w.optPST[j].value = j == k;

    const std::string source = ConfiguredPositionSource(app.config);
    if (!source.empty())
        app.nav.PositionSource = source;
    if (source == "GPS" || source == "UDP" || source == "KNORR" || source == "NETWORK")
        w.mnuAuto.checked = true;
    if (source == "GPS" || source == "UDP") {
        // The file on the drive may be hours old: the input, once GO is
        // pressed, has a while to replace it before the GPS counts as stopped.
        app.nav.FeedGraceEnd = app.ports.clock.now() + kFeedGrace;
        ShowCommCheck(app);
        w.visible = false;
    }

    const std::string& method = s[16];
    if (method == "CALCULATE")
        CheckLineStaMode(app, LineStaMode::Calculated);
    else if (method == "STANDARD")
        CheckLineStaMode(app, LineStaMode::Standard);
    else if (method == "SELECT")
        EnterSelectedMode(app, false);
}

// With the GPS as the source but no input collected: the operator may go
// back to the serial GPS window. False when he does.
bool GpsWillBeLogged(App& app)
{
    const std::string& source = app.nav.PositionSource;
    if ((source != "GPS" && source != "UDP") || app.nav.input.GpsRunning)
        return true;
    const Answer answer =
        app.ports.dialogs.show({"GPS not logging, return to activate?",
                                "GPS is not started, return to GPS startup form? Y/N", Buttons::YesNo, Icon::Critical});
    // Only a Yes goes back to the GPS window; any other answer lets the start go on without a GPS
    // input.
    if (answer != Answer::Yes)
        return true;
    ShowCommCheck(app);
    return false;
}

// False when the handler ends without the common exit.
bool StartSequence(App& app)
{
    FrmActivity& w = app.frmActivity;
    if (!JulianScheme(app.config)) {
        w.StatusBar1.setText(1, "Auto/Network Mode Enabled - Press OK to load Current Position.");
        const Answer answer = app.ports.dialogs.show({"Press OK to Start, Cancel to config comm port",
                                                      "Auto/Network Mode Enabled - Press OK to Start & load Current "
                                                      "Position.",
                                                      Buttons::OkCancel, Icon::None});
        if (answer == Answer::Ok) {
            if (!GpsWillBeLogged(app))
                return false;
            SetLoggingCaption(app);
        } else {
            ShowCommCheck(app);
        }
    }
    app.config.NetworkMode = true;
    if (!TakeEventNumberAtStart(app))
        return false;
    ApplyStartSettings(app);
    SetLoggingCaption(app);
    return true;
}

void StationButton(App& app)
{
    FrmActivity& w = app.frmActivity;
    Control& button = w.Command1[7];
    if (w.Combo1.text == "STATION ARRIVAL") {
        if (app.survey.ManualLineSta) {
            AskManualLineSta(app);
        } else {
            button.text = "STATION DEPARTURE";
        }
    } else if (w.Combo1.text == "STATION DEPARTURE") {
        button.text = "STATION ARRIVAL";
    }
    app.events.CurrentActivity = "STATION";
    // The caption is copied after the toggle: a box showing STATION DEPARTURE becomes STATION
    // ARRIVAL, while a box showing neither station event takes the caption as it stands.
    w.Combo1.text = button.text;
    w.StatusBar1.setText(5, "ACTIVITY SEL: " + w.Combo1.text);
    UnderlineStageButton(app, 7);
    w.Command2[7].underline = false;
    w.Command2[8].underline = false;
}

void ClearLast(App& app)
{
    FrmActivity& w = app.frmActivity;
    w.Timer1.enabled = false;
    const Answer answer = app.ports.dialogs.show(
        {"Erase Last Event?", "Do You want to erase an event entry? Y/N", Buttons::YesNo, Icon::Exclamation});
    int& nextRow = app.review.NextGridRow;
    // The rollback is tested last, so it runs only after a Yes with a row to clear, and if it
    // fails the row stays. With nextRow at 5, row 4 is blanked and nextRow becomes 4.
    if (answer == Answer::Yes && nextRow > 1 && RollBackEventNumber(app)) {
        for (int col = 0; col < w.EventLog.cols(); ++col)
            w.EventLog.setCell(nextRow - 1, col, "");
        --nextRow;
    }
    // Turned on whatever the answer; if mnuAuto is unchecked, PollPosition turns it off again.
    w.Timer1.enabled = true;
    CommonExit(app);
}

} // namespace

void Command1_Click(App& app, int index)
{
    FrmActivity& w = app.frmActivity;
    if (index == 2) {
        if (ConfirmQuit(app)) {
            QuitSequence(app);
            return;
        }
        CommonExit(app);
        return;
    }
    if (index == 3) {
        ClearLast(app);
        return;
    }
    // Index 1 and anything outside 0 to 7 do nothing.
    if (index != 0 && (index < 4 || index > 7))
        return;

    app.numbering.EventNumberFailures = 0;
    static const char* stages[] = {" DEPLOYED", " AT DEPTH", " RECOVERED"};
    if (index == 0) {
        w.StatusBar1.setText(5, "ACTIVITY SEL: " + w.Combo1.text);
    } else if (index <= 6) {
        // Index 4 picks stages[0]: with CurrentActivity "NET" the box reads "NET DEPLOYED".
        w.Combo1.text = app.events.CurrentActivity + stages[index - 4];
        UnderlineStageButton(app, index);
        w.StatusBar1.setText(5, "Activity Sel: " + w.Combo1.text);
    } else {
        StationButton(app);
    }

    bool recorded = false;
    // While the caption is still "Start", a stage or station button starts the sequence too.
    // StartSequence changes the caption to RECORD EVENT, and the else keeps that same press from
    // also recording an event.
    if (w.Command1[0].text == "Start") {
        if (!StartSequence(app))
            return;
    } else if (w.Command1[0].text == "RECORD EVENT" && index == 0) {
        if (!RecordEvent(app))
            return;
        recorded = true;
    }
    EndManualEventNumber(app);
    app.ports.waits.wait(std::chrono::seconds(2));
    CommonExit(app);
    // Not the Event box, where a key meant for a question would type over
    // the next event.
    w.focusMainButton = recorded;
}

} // namespace morvane

/*
 * Switches the program to hand-picked line and station and handles the Line and Sta pickers. A
 * line pick loads its stations first and may then ask to turn automatic calculation off; both that
 * path and the menu go through EnterSelectedMode, which makes "SELECT" the source. Combo4_Change
 * fills the position boxes only under that source, so the switch has to come before the station is
 * shown.
 */
#include "flows/manual_selection.h"

#include "flows/line_sta_modes.h"
#include "flows/line_sta_pickers.h"
#include "flows/station_picker.h"
#include "ground/text.h"
#include "flows/clock_boxes.h"
#include "flows/gps_window.h"

namespace morvane {

void EnterSelectedMode(App& app, bool setMethod)
{
    CheckLineStaMode(app, LineStaMode::Selected);
    // PollPosition turns Timer1 off when it finds this unchecked.
    app.frmActivity.mnuAuto.checked = false;
    app.survey.ManualLineSta = true;
    if (setMethod)
        app.config.Settings[16] = "SELECT";
    app.nav.PositionSource = "SELECT";
    StopSerialCollection(app);
    app.frmActivity.Timer2.enabled = true;
}

void mnuSelectLine_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    if (w.mnuSelectLine.checked)
        return;
    EnterSelectedMode(app, true);
    // After the switch, so that the position boxes show the first station.
    if (!w.Combo3.items.empty())
        w.Combo3.text = w.Combo3.items.front();
    if (!w.Combo4.items.empty())
        SetStaPickerText(app, w.Combo4.items.front());
}

void Combo3_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    std::string path;
    switch (LoadStationsOfLine(app, w.Combo3.text, path)) {
    case StationsLoad::Failed:
        app.ports.dialogs.show(Notice((app.ports.files.exists(path) ? "Unable to read " : "Unable to find ") + path));
        return;
    case StationsLoad::Loaded:
        SetStaPickerText(app, w.Combo4.items.empty() ? std::string() : w.Combo4.items.front());
        break;
    // No station text is set here, yet the questions below can still follow.
    case StationsLoad::NoFile:
        break;
    }

    if (!w.mnuSelectLine.checked && w.mnuAuto.checked) {
        const Answer answer =
            app.ports.dialogs.show({"Turn off Line.Sta Calculation?",
                                    "Line & Station are automatically calculated from Lat & Lon. Disable feature? Y/N",
                                    Buttons::YesNo, Icon::Information});
        if (answer == Answer::Yes) {
            EnterSelectedMode(app, false);
            // The station text set above may have come before the source was SELECT, when
            // Combo4_Change does nothing, so it runs again now.
            Combo4_Change(app);
        }
        return;
    }
    if (app.nav.PositionSource != "SELECT" && w.mnuSelectLine.checked && !w.mnuAuto.checked) {
        const Answer answer = app.ports.dialogs.show(
            {"Turn off Line.Sta Auto-Calculation?",
             "Line & Station are automatically calculated from Lat & Lon. Disable feature? Y/N (YES = OFF; NO = "
             "TEMPORARILY OFF",
             Buttons::YesNoCancel, Icon::Information});
        if (answer == Answer::No) {
            CheckLineStaMode(app, LineStaMode::Selected);
        } else if (answer == Answer::Yes) {
            EnterSelectedMode(app, true);
            Combo4_Change(app);
        }
    }
}

void Combo4_Click(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    Combo4_Change(app);
    FrmActivity& w = app.frmActivity;
    // Another mode's menu may be checked while the source is SELECT; a station pick brings the
    // menu, auto fill and ManualLineSta back in line.
    if (!w.mnuSelectLine.checked) {
        CheckLineStaMode(app, LineStaMode::Selected);
        w.mnuAuto.checked = false;
        app.survey.ManualLineSta = true;
    }
    ShowManualClock(app);
}

} // namespace morvane

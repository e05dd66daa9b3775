#include "flows/line_sta_modes.h"

#include "flows/line_sta_pickers.h"
#include "ground/position_source.h"

namespace morvane {

void CheckLineStaMode(App& app, LineStaMode mode)
{
    FrmActivity& w = app.frmActivity;
    w.mnuStndLine.checked = mode == LineStaMode::Standard;
    w.mnuCalcLine.checked = mode == LineStaMode::Calculated;
    w.mnuSelectLine.checked = mode == LineStaMode::Selected;
}

void SetStaPickerText(App& app, std::string text)
{
    app.frmActivity.Combo4.text = std::move(text);
    Combo4_Change(app);
}

void ReturnToConfiguredSource(App& app)
{
    if (!RestoreConfiguredSource(app.nav, app.survey, app.config))
        return;
    FrmActivity& w = app.frmActivity;
    // Left stopped, the boxes and the UTC of every later event would stand
    // still: the poll also keeps the event number current.
    w.mnuAuto.checked = true;
    w.Timer1.enabled = true;
    w.Timer2.enabled = !PollShowsClock(app.nav.PositionSource);
    if (app.nav.input.GpsRunning)
        app.frmCommCheck.Timer1.enabled = true;
}

void UseStandardLineSta(App& app)
{
    CheckLineStaMode(app, LineStaMode::Standard);
    ReturnToConfiguredSource(app);
    app.frmActivity.Combo3.text = app.survey.StandardLine;
    SetStaPickerText(app, app.survey.StandardStation);
    app.config.Settings[16] = "STANDARD";
}

} // namespace morvane

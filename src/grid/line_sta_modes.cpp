#include "line_sta_modes.h"

#include "line_sta_pickers.h"
#include "nav/serial_collection.h"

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

void EnterSelectedMode(App& app, bool setMethod)
{
    CheckLineStaMode(app, LineStaMode::Selected);
    app.frmActivity.mnuAuto.checked = false;
    app.survey.ManualLineSta = true;
    if (setMethod)
        app.config.Settings[16] = "SELECT";
    app.nav.PositionSource = "SELECT";
    StopSerialCollection(app);
    app.frmActivity.Timer2.enabled = true;
}

void UseStandardLineSta(App& app)
{
    CheckLineStaMode(app, LineStaMode::Standard);
    app.frmActivity.Combo3.text = app.survey.StandardLine;
    SetStaPickerText(app, app.survey.StandardStation);
    app.config.Settings[16] = "STANDARD";
}

void mnuStndLine_Click(App& app)
{
    if (!app.frmActivity.mnuStndLine.checked)
        UseStandardLineSta(app);
}

void mnuCalcLine_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    if (w.mnuCalcLine.checked)
        return;
    CheckLineStaMode(app, LineStaMode::Calculated);
    w.Combo3.text = app.survey.CalculatedLine;
    SetStaPickerText(app, app.survey.CalculatedStation);
    app.config.Settings[16] = "CALCULATE";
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

} // namespace morvane

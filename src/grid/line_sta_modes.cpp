/*
 * Switches the main window between ways of obtaining line and station. A switch moves the menu
 * check mark, returns to the configured position source, fills both pickers from the survey values
 * and records the mode in setting 16.
 */
#include "grid/line_sta_modes.h"

#include "grid/line_sta_pickers.h"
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
    // Assigning the text does not run the change handler, so it is called here.
    app.frmActivity.Combo4.text = std::move(text);
    Combo4_Change(app);
}

void UseStandardLineSta(App& app)
{
    CheckLineStaMode(app, LineStaMode::Standard);
    ReturnToConfiguredSource(app);
    // The line goes in first, so Combo4_Change already finds it in place.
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
    // Choosing the mode already in force leaves the pickers as they are.
    if (w.mnuCalcLine.checked)
        return;
    CheckLineStaMode(app, LineStaMode::Calculated);
    ReturnToConfiguredSource(app);
    w.Combo3.text = app.survey.CalculatedLine;
    SetStaPickerText(app, app.survey.CalculatedStation);
    app.config.Settings[16] = "CALCULATE";
}

} // namespace morvane

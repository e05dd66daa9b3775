/*
 * Switches between standard and calculated line and station; choosing the mode that is already
 * checked does nothing.
 */
#include "flows/line_sta_menus.h"

#include "flows/line_sta_modes.h"

namespace morvane {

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
    // Before the picker text is set: while the source is still SELECT, Combo4_Change would
    // overwrite the position boxes.
    ReturnToConfiguredSource(app);
    w.Combo3.text = app.survey.CalculatedLine;
    SetStaPickerText(app, app.survey.CalculatedStation);
    app.config.Settings[16] = "CALCULATE";
}

} // namespace morvane

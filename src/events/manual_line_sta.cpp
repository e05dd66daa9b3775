#include "events/manual_line_sta.h"

namespace morvane {

void AskManualLineSta(App& app)
{
    const Answer answer = app.ports.dialogs.show(
        {"Manual Line.Sta Select Mode is ON!",
         "Line.Sta Mode Is Set To \"Manual\" using Line Sta picked manually, if OK click \"Yes\", otherwise \"No\" "
         "sets nearest standard Line.Sta mode.",
         Buttons::YesNo, Icon::Critical});
    if (answer != Answer::No)
        return;
    FrmActivity& w = app.frmActivity;
    w.mnuStndLine.checked = true;
    w.mnuCalcLine.checked = false;
    w.mnuSelectLine.checked = false;
    w.Combo3.text = app.survey.StandardLine;
    w.Combo4.text = app.survey.StandardStation;
    app.config.Settings[16] = "STANDARD";
    app.survey.ManualLineSta = false;
}

} // namespace morvane

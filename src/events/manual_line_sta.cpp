/*
 * Asks whether to keep the manual line and station; only No switches to the standard mode and then
 * clears the manual flag, any other answer returns before both.
 */
#include "events/manual_line_sta.h"

#include "grid/line_sta_modes.h"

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
    UseStandardLineSta(app);
    app.survey.ManualLineSta = false;
}

} // namespace morvane

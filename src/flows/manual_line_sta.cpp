/*
 * Asks whether manual line and station stay; if not, restores the standard ones and clears
 * ManualLineSta, which UseStandardLineSta leaves set.
 */
#include "flows/manual_line_sta.h"

#include "events/line_sta_question.h"
#include "flows/line_sta_modes.h"

namespace morvane {

void AskManualLineSta(App& app)
{
    if (KeepManualLineSta(app.ports.dialogs))
        return;
    UseStandardLineSta(app);
    app.survey.ManualLineSta = false;
}

} // namespace morvane

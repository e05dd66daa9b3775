/*
 * Toggles automatic filling, with the menu's check mark as the state and Timer1 switched along
 * with it. Both directions ask first, and an answer other than Yes changes nothing.
 */
#include "flows/auto_fill.h"

#include "flows/line_sta_modes.h"

namespace morvane {

void mnuAuto_Click(App& app)
{
    FrmActivity& w = app.frmActivity;
    Dialogs& dialogs = app.ports.dialogs;
    if (w.mnuAuto.checked) {
        if (dialogs.show({"Turn Off Auto Log? Y/N", "Turn off Auto-Fill and manually enter all fields? Y/N",
                          Buttons::YesNo, Icon::Exclamation}) != Answer::Yes)
            return;
        w.mnuAuto.checked = false;
        // Starts at 1 because Text1(0) holds the cruise, which has to survive.
        for (int i = 1; i <= 4; ++i)
            w.Text1[i].text.clear();
        w.Timer1.enabled = false;
        return;
    }
    if (dialogs.show({"Turn On Auto Log? Y/N", "Turn Auto-Fill on for automatic entry of navigational fields? Y/N",
                      Buttons::YesNo, Icon::Exclamation}) != Answer::Yes)
        return;
    w.mnuAuto.checked = true;
    w.Timer1.enabled = true;
    ReturnToConfiguredSource(app);
}

} // namespace morvane

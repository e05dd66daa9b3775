/*
 * Handles F9, which stops the poll timer, and the Exit menu, which after a Yes also marks the
 * program as ending.
 */
#include "main_window.h"

namespace morvane {

void frmActivity_KeyDown(App& app, int keyCode)
{
    if (keyCode == kKeyF9)
        app.frmActivity.Timer1.enabled = false;
}

void mnuExit_Click(App& app)
{
    const Answer answer =
        app.ports.dialogs.show({"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None});
    if (answer != Answer::Yes)
        return;
    app.frmActivity.Timer1.enabled = false;
    app.ending = true;
}

} // namespace morvane

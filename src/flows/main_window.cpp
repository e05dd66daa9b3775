/*
 * Stops the position poll on F9 and on a confirmed exit, where the timer goes off before
 * EndProgram runs.
 */
#include "flows/main_window.h"

#include "flows/quit.h"

namespace morvane {

void frmActivity_KeyDown(App& app, int keyCode)
{
    if (keyCode == kKeyF9)
        app.frmActivity.Timer1.enabled = false;
}

void mnuExit_Click(App& app)
{
    if (!ConfirmQuit(app))
        return;
    app.frmActivity.Timer1.enabled = false;
    EndProgram(app);
}

} // namespace morvane

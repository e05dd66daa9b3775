/*
 * Holds the quit question and the shutdown itself, which does not ask and saves the grid snapshot
 * before stopping the timer.
 */
#include "quit.h"

#include "review/grid_snapshot.h"

namespace morvane {

bool ConfirmQuit(App& app)
{
    return app.ports.dialogs.show({"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo,
                                   Icon::None}) == Answer::Yes;
}

void QuitSequence(App& app)
{
    SaveGridSnapshot(app);
    app.frmActivity.Timer1.enabled = false;
    app.ending = true;
}

} // namespace morvane

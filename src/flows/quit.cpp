/*
 * Asks before closing and shuts the program down in order: events saved, poll stopped, GPS window
 * unloaded, then the windows hidden and the ending flag set.
 */
#include "flows/quit.h"

#include "flows/gps_window.h"
#include "ground/cruise_files.h"
#include "review/grid_snapshot.h"

namespace morvane {

bool ConfirmQuit(App& app)
{
    return app.ports.dialogs.show(
               {"Close Program? Y/N", "Do you really want to quit? Y/N", Buttons::YesNo, Icon::None}) == Answer::Yes;
}

void EndProgram(App& app)
{
    // A window left showing would keep the program running after its end.
    app.frmMap.visible = false;
    app.frmStaList.visible = false;
    app.frmEditCFG.visible = false;
    app.frmEventEdit.visible = false;
    app.frmWhatAct.visible = false;
    app.frmCommCheck.visible = false;
    app.ending = true;
}

void QuitSequence(App& app)
{
    SaveGridSnapshot(app.review, app.ports.files, app.config, CruiseName(app.frmActivity.Text1[0].text));
    app.frmActivity.Timer1.enabled = false;
    // Must be called here because EndProgram only hides this window, while unloading it also
    // closes the GPS port.
    UnloadCommCheck(app);
    EndProgram(app);
}

} // namespace morvane

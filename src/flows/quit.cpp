#include "flows/quit.h"

#include "nav/serial_collection.h"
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
    UnloadCommCheck(app);
    app.ending = true;
}

} // namespace morvane

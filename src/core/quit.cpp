#include "quit.h"

namespace morvane {

void QuitSequence(App& app)
{
    app.frmActivity.Timer1.enabled = false;
    app.ending = true;
}

} // namespace morvane

/*
 * Gathers the parts of app that the logs need; the status function captures app by reference, so
 * app must outlive the desk.
 */
#include "flows/log_desk_of.h"

namespace morvane {

LogDesk DeskOf(App& app)
{
    return {app.ports.files,
            app.ports.clock,
            app.ports.waits,
            app.ports.dialogs,
            app.config,
            app.locks,
            app.frmActivity.Text1[0].text,
            [&app](int panel, const std::string& text) { app.frmActivity.StatusBar1.setText(panel, text); }};
}

} // namespace morvane

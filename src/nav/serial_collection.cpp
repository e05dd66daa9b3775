/*
 * Shows, stops and unloads the serial GPS window, whose state, timer and flags included, lives in
 * app.frmCommCheck.
 */
#include "nav/serial_collection.h"

#include "nav/comm_settings.h"
#include "nav/gps_input.h"

namespace morvane {

void StopSerialCollection(App& app) { app.frmCommCheck.Timer1.enabled = false; }

void ShowCommCheck(App& app)
{
    FrmCommCheck& window = app.frmCommCheck;
    if (!window.loaded)
        frmCommCheck_Load(app);
    if (window.visible)
        window.bringToFront = true;
    window.visible = true;
}

void UnloadCommCheck(App& app)
{
    StopSerialCollection(app);
    CloseGpsPorts(app);
    // Replaces the whole window state, so it comes after the timer has been stopped in it.
    app.frmCommCheck = FrmCommCheck();
}

bool GpsCollecting(const App& app) { return app.frmCommCheck.GpsRunning; }

void mnuComSet_Click(App& app) { ShowCommCheck(app); }

} // namespace morvane

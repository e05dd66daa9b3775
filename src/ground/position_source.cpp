#include "ground/position_source.h"

#include "ground/text.h"

namespace morvane {

std::string ConfiguredPositionSource(const App& app)
{
    std::string source = ToUpper(Trim(app.config.Settings[11]));
    if (source == "GPS" || source == "UDP" || source == "KNORR" || source == "NETWORK" || source == "MET")
        return source;
    if (source == "JORDAN" || source == "SCS")
        return "SCS";
    return "";
}

bool PollShowsClock(const std::string& source)
{
    return source == "GPS" || source == "UDP" || source == "NETWORK" || source == "MET";
}

void ReturnToConfiguredSource(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    FrmActivity& w = app.frmActivity;
    app.nav.PositionSource = ConfiguredPositionSource(app);
    app.survey.ManualLineSta = false;
    // Left stopped, the boxes and the UTC of every later event would stand
    // still: the poll also keeps the event number current.
    w.mnuAuto.checked = true;
    w.Timer1.enabled = true;
    w.Timer2.enabled = !PollShowsClock(app.nav.PositionSource);
    // The MET system gives no UTC: the manual clock's would stand still.
    if (app.nav.PositionSource == "MET") {
        app.nav.UtcDate.clear();
        app.nav.UtcTime.clear();
    }
    if (app.frmCommCheck.GpsRunning)
        app.frmCommCheck.Timer1.enabled = true;
}

} // namespace morvane

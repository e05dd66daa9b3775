#include "ground/position_source.h"

#include "ground/text.h"

namespace morvane {

std::string ConfiguredPositionSource(const App& app)
{
    const std::string source = ToUpper(Trim(app.config.Settings[11]));
    if (source == "GPS" || source == "UDP" || source == "KNORR" || source == "NETWORK" || source == "MET")
        return source;
    if (source == "JORDAN" || source == "SCS")
        return "SCS";
    return "";
}

void ReturnToConfiguredSource(App& app)
{
    if (app.nav.PositionSource != "SELECT")
        return;
    app.nav.PositionSource = ConfiguredPositionSource(app);
    app.survey.ManualLineSta = false;
    app.frmActivity.Timer2.enabled = false;
    if (app.frmCommCheck.GpsRunning)
        app.frmCommCheck.Timer1.enabled = true;
}

} // namespace morvane

#include "nav/pc_clock.h"

#include "ground/formats.h"
#include "ground/position_source.h"

namespace morvane {

LocalTime PacificTime(App& app)
{
    using std::chrono::hours;
    const auto& options = app.frmActivity.optPST;
    const LocalTime now = app.ports.clock.now();
    if (options[1].value)
        return now - hours(1);
    if (options[2].value)
        return now - hours(8);
    return now;
}

void ShowPacificClock(App& app)
{
    const LocalTime pst = PacificTime(app);
    Nav& nav = app.nav;
    nav.LogDate = FormatDate(pst);
    nav.LogTime = FormatLongTime(pst);
    app.frmActivity.Text1[1].text = nav.LogDate;
    app.frmActivity.Text1[2].text = nav.LogTime;
}

void ShowManualClock(App& app)
{
    ShowPacificClock(app);
    Nav& nav = app.nav;
    // UTC from Pacific standard time, whatever the computer clock runs on.
    nav.UtcDateTime = PacificTime(app) + std::chrono::hours(8);
    nav.UtcDate = FormatDate(nav.UtcDateTime);
    nav.UtcTime = FormatTime(nav.UtcDateTime);
    app.frmActivity.Text1[6].text = nav.UtcDate + " " + nav.UtcTime;
}

void Timer2_Timer(App& app)
{
    // Before Start the source is not yet known: no clock is shown.
    const std::string& source = app.nav.PositionSource;
    if (app.frmActivity.Timer2.enabled && !source.empty() && !PollShowsClock(source))
        ShowManualClock(app);
}

} // namespace morvane

/*
 * Fills the clock boxes from the PC's clock. The time is turned into Pacific time by the option
 * chosen in the window, stored in app.nav and copied from there to the boxes, so app.nav has to be
 * set before ShowLocalClock runs.
 */
#include "flows/clock_boxes.h"

#include "ground/position_source.h"

namespace morvane {

namespace {

void ShowLocalClock(App& app)
{
    app.frmActivity.Text1[1].text = app.nav.LogDate;
    app.frmActivity.Text1[2].text = app.nav.LogTime;
}

LocalTime PacificTime(App& app) { return PacificTime(app.ports.clock.now(), PcTimeSetting(app.frmActivity)); }

} // namespace

PcTime PcTimeSetting(const FrmActivity& w)
{
    if (w.optPST[1].value)
        return PcTime::Pdt;
    if (w.optPST[2].value)
        return PcTime::Utc;
    // PST also serves when no option is selected.
    return PcTime::Pst;
}

void ShowPacificClock(App& app)
{
    SetPacificClock(app.nav, PacificTime(app));
    ShowLocalClock(app);
}

void ShowManualClock(App& app)
{
    Nav& nav = app.nav;
    SetManualClock(nav, PacificTime(app));
    ShowLocalClock(app);
    app.frmActivity.Text1[6].text = nav.UtcDate + " " + nav.UtcTime;
}

void Timer2_Timer(App& app)
{
    // Before Start the source is not yet known: no clock is shown.
    const std::string& source = app.nav.PositionSource;
    // A source whose poll shows the clock is skipped, so that the two timers do not both write
    // these boxes.
    if (app.frmActivity.Timer2.enabled && !source.empty() && !PollShowsClock(source))
        ShowManualClock(app);
}

} // namespace morvane

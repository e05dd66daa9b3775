/*
 * Turns a computer clock reading into Pacific standard time and fills the log and UTC texts of Nav
 * from it.
 */
#include "nav/pc_clock.h"

#include "ground/formats.h"

namespace morvane {

LocalTime PacificTime(LocalTime now, PcTime setting)
{
    using std::chrono::hours;
    switch (setting) {
    case PcTime::Pdt:
        return now - hours(1);
    case PcTime::Utc:
        return now - hours(8);
    case PcTime::Pst:
        break;
    }
    return now;
}

void SetPacificClock(Nav& nav, LocalTime pst)
{
    nav.LogDate = FormatDate(pst);
    nav.LogTime = FormatLongTime(pst);
}

void SetManualClock(Nav& nav, LocalTime pst)
{
    SetPacificClock(nav, pst);
    // UTC from Pacific standard time, whatever the computer clock runs on.
    nav.UtcDateTime = pst + std::chrono::hours(8);
    // Both texts are formatted from UtcDateTime, so it is set first; 20:00 Pacific gives 04:00 and
    // the next day's date.
    nav.UtcDate = FormatDate(nav.UtcDateTime);
    nav.UtcTime = FormatTime(nav.UtcDateTime);
}

} // namespace morvane

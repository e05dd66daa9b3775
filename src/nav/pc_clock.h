#pragma once

#include "ground/app.h"

namespace morvane {

// The computer clock as Pacific standard time, by the "PC Time Setting"
// option: PST as it stands, PDT minus 1 hour, UTC minus 8 hours.
LocalTime PacificTime(App& app);

// LogDate and LogTime from the Pacific time, shown in Text1(1) and Text1(2).
void ShowPacificClock(App& app);

// The clock boxes of manual selection: the Pacific date and time, and
// UtcDateTime (Pacific + 8 hours) as UtcDate, UtcTime and in Text1(6).
void ShowManualClock(App& app);

// The tick of Timer2: the clock boxes while stations are picked by hand,
// and for a source that gives the poll no clock.
void Timer2_Timer(App& app);

} // namespace morvane

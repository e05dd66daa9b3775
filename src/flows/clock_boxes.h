#pragma once

#include "forms/app.h"
#include "nav/pc_clock.h"

namespace morvane {

// The "PC Time Setting" option chosen in the main window.
PcTime PcTimeSetting(const FrmActivity& w);

// LogDate and LogTime from the Pacific time, shown in Text1(1) and Text1(2).
void ShowPacificClock(App& app);

// The clock boxes of manual selection: the Pacific date and time, and
// UtcDateTime (Pacific + 8 hours) as UtcDate, UtcTime and in Text1(6).
void ShowManualClock(App& app);

// The tick of Timer2: the clock boxes while stations are picked by hand,
// and for a source that gives the poll no clock.
void Timer2_Timer(App& app);

} // namespace morvane

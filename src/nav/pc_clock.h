#pragma once

#include "ground/nav_state.h"
#include "platform/clock.h"

namespace morvane {

// The "PC Time Setting": what the computer clock runs on.
enum class PcTime { Pst, Pdt, Utc };

// The computer clock's time as Pacific standard time: PST as it stands,
// PDT minus 1 hour, UTC minus 8 hours.
LocalTime PacificTime(LocalTime now, PcTime setting);

// LogDate and LogTime from the Pacific time.
void SetPacificClock(Nav& nav, LocalTime pst);

// The manual clock: LogDate and LogTime, and UtcDateTime (Pacific + 8 hours)
// as UtcDate and UtcTime.
void SetManualClock(Nav& nav, LocalTime pst);

} // namespace morvane

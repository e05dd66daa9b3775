#pragma once

#include "ground/fix.h"
#include "ground/platform/clock.h"

#include <array>
#include <optional>
#include <string>

namespace morvane {

// Where the position comes from and what the last poll made of it.
struct Nav {
    std::string PositionSource;
    // The position of the last poll, kept for the recorder's event log;
    // nothing before the first poll. Formatted only when an event is
    // recorded, not every tick.
    std::optional<Fix> LastFix;
    std::string LogDate;
    std::string LogTime;
    std::string UtcDate;
    std::string UtcTime;
    LocalTime UtcDateTime{};
    std::array<std::string, 201> MetItems;
    int MetLatIndex = 0;
    int MetLonIndex = 0;
    // Until then a stale position file is the old one the GPS input has yet
    // to replace: the poll waits for it rather than asking.
    LocalTime FeedGraceEnd{};
    // The primary sentence of the last fix cycle read and when it was first
    // read: a feed that gives no new cycle for SilentPeriods sampling
    // periods has stopped, whatever its time says.
    std::string LastCycle;
    LocalTime LastCycleSince{};
    int SilentPeriods = 3;
};

} // namespace morvane

#pragma once

#include "ground/fix.h"
#include "ground/nmea_drops.h"
#include "platform/clock.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace morvane {

// The GPS input that the serial GPS window starts with GO.
struct GpsInput {
    bool GpsRunning = false;  // input is being collected
    std::string SerialBuffer; // received text not yet split into lines
    // The last characters of the lines received, as the window shows them.
    std::string Display;
    // Since GO: the NMEA sentences taken, what was dropped by its cause, and
    // the datagrams taken of each sender.
    long Sentences = 0;
    DropCounts Dropped;
    std::map<std::string, long> Senders;
    // The latest checked primary and secondary sentences received since GO,
    // each ended by its CR: what the current-position file is written from,
    // however much else the receiver sends.
    std::string LatestPrimary;
    std::string LatestSecondary;
};

// Where the position comes from and what the last poll made of it.
struct Nav {
    std::string PositionSource;
    GpsInput input;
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

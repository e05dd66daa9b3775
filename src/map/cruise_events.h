#pragma once

#include "ground/config.h"
#include "platform/map_view.h"
#include "platform/files.h"
#include "ground/event.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The events of a cruise log's lines, each once: a corrected or re-logged
// event (the same event number logged again) takes the place of its earlier
// rows. Header lines and lines too short to be a row are passed over.
std::vector<Event> EventsOfLog(const std::vector<std::string>& lines);

struct CruiseEvents {
    std::string path; // the log read
    std::vector<Event> events;
};

// The events of the cruise from the shared event log, which every logging
// computer writes, or from the local one while the shared log is not there.
// Throws FileError when the log cannot be read.
CruiseEvents ReadCruiseEvents(Files& files, const Config& config, const std::string& cruise);

// Where an event was logged, when its position is one.
std::optional<GeoPoint> EventPosition(const Event& event);

// When an event was logged, in ISO 8601 UTC ("2026-12-23T18:30:05Z"), from
// its DateUTC and TimeUTC; nothing when they are no date and time.
std::optional<std::string> EventTimeUtc(const Event& event);

} // namespace morvane

/*
 * Reads a cruise's event log and reduces it to one record per event number, then tells where and
 * when an event was logged. ReadCruiseEvents picks the file and passes its lines to EventsOfLog.
 * EventPosition and EventTimeUtc each take one event and return nothing when its fields do not
 * hold up.
 */
#include "map/cruise_events.h"
#include "ground/cruise_files.h"

#include "ground/event_table.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/geo.h"
#include "review/event_search.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>

namespace morvane {

namespace {

// The loader's rule: a line of ten characters or fewer is no event.
constexpr std::size_t kShortestRow = 11;

} // namespace

std::vector<Event> EventsOfLog(const std::vector<std::string>& lines)
{
    std::vector<Event> events;
    // Maps an event number to its index in events. A later row overwrites that slot, so the event
    // keeps its first place in the order: rows 1, 2, 1 give the newer 1, then 2.
    std::map<std::string, std::size_t> byNumber;
    for (const std::string& line : lines) {
        if (line.size() < kShortestRow)
            continue;
        Event record = EventOfRow(line);
        const std::string number = Trim(record.number);
        if (number == kEventColumns[kNumberField].name)
            continue;
        const auto known = byNumber.find(number);
        // Rows without a number cannot be matched to one another, so each is kept as an event of
        // its own.
        if (known != byNumber.end() && !number.empty()) {
            events[known->second] = std::move(record);
            continue;
        }
        byNumber[number] = events.size();
        events.push_back(std::move(record));
    }
    return events;
}

CruiseEvents ReadCruiseEvents(Files& files, const Config& config, const std::string& cruise)
{
    std::string path = CruiseFile(config.DataDirectory, cruise, "Events.csv");
    if (config.DataDirectory.empty() || !files.exists(path))
        path = CruiseFile(config.ProgramFolder, cruise, "Events.csv");
    // With neither log there, the result is an empty list and the local path, not an error.
    if (!files.exists(path))
        return {path, {}};
    return {path, EventsOfLog(ReadLines(files, path))};
}

std::optional<GeoPoint> EventPosition(const Event& event)
{
    if (event.position.status == FixStatus::NoFix)
        return std::nullopt;
    const GeoPoint p{event.position.latitude, event.position.longitude};
    if (!IsFix(p.lat, p.lon))
        return std::nullopt;
    return p;
}

std::optional<std::string> EventTimeUtc(const Event& event)
{
    const auto day = DayOfDate(event.utcDate);
    const std::string t = Trim(event.utcTime);
    const auto digit = [&](std::size_t k) { return std::isdigit(static_cast<unsigned char>(t[k])) != 0; };
    // The length test comes before any character is looked at, which keeps the indexing in range.
    // With digits assured, comparing as text orders the pairs as numbers would. Seconds go up to
    // 60 to admit a leap second.
    if (!day || t.size() != 8 || t[2] != ':' || t[5] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4) ||
        !digit(6) || !digit(7) || t.substr(0, 2) > "23" || t.substr(3, 2) > "59" || t.substr(6, 2) > "60")
        return std::nullopt;
    // DayOfDate's result is taken as a count of days from 1 January 1970, the epoch of sys_days.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(*day))};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%sZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), t.c_str());
    return std::string(text);
}

} // namespace morvane

#include "map/cruise_events.h"
#include "ground/cruise_files.h"

#include "ground/formats.h"
#include "ground/text.h"
#include "map/geo.h"

#include <map>

namespace morvane {

namespace {

enum Field { EventNumber = 1, DecLat = 8, DecLon = 9 };
// The loader's rule: a line of ten characters or fewer is no event.
constexpr std::size_t kShortestRow = 11;

} // namespace

const std::array<const char*, 17> kEventFieldNames = {
    "Cruise",   "Event#",  "StndLine", "StndSta", "CalcLine", "CalcSta",  "DateLoc",  "TimeLoc", "DecLat",
    "DecLon",   "Activity", "Event",   "Operator", "DateUTC", "TimeUTC", "Comments", "Ord_Occ"};

std::vector<EventRecord> EventsOfLog(const std::vector<std::string>& lines)
{
    std::vector<EventRecord> events;
    std::map<std::string, std::size_t> byNumber;
    for (const std::string& line : lines) {
        if (line.size() < kShortestRow)
            continue;
        EventRecord record = RecordOfRow(line);
        const std::string number = Trim(record[EventNumber]);
        if (number == "Event#")
            continue;
        const auto known = byNumber.find(number);
        if (known != byNumber.end() && !number.empty()) {
            events[known->second] = std::move(record);
            continue;
        }
        byNumber[number] = events.size();
        events.push_back(std::move(record));
    }
    return events;
}

CruiseEvents ReadCruiseEvents(App& app)
{
    std::string path = CruiseFile(app.config.DataDirectory, app.frmActivity.Text1[0].text, "Events.csv");
    if (app.config.DataDirectory.empty() || !app.ports.files.exists(path))
        path = CruiseFile(app.config.ProgramFolder, app.frmActivity.Text1[0].text, "Events.csv");
    if (!app.ports.files.exists(path))
        return {path, {}};
    return {path, EventsOfLog(ReadLines(app.ports.files, path))};
}

std::optional<GeoPoint> EventPosition(const EventRecord& event)
{
    if (Trim(event[DecLat]).empty() || Trim(event[DecLon]).empty())
        return std::nullopt;
    const GeoPoint p{NumericValue(event[DecLat]), NumericValue(event[DecLon])};
    if (p.lat == -99 || p.lon == -99 || !IsFix(p.lat, p.lon))
        return std::nullopt;
    return p;
}

} // namespace morvane

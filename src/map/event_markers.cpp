#include "map/event_markers.h"

#include "events/activity_name.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/geo.h"

#include <array>
#include <string>

namespace morvane {

namespace {

// The grid's columns.
enum Column { EvtNo, Line, Sta, Date, Time, Event, Lat, Lon, Init, Comments };

const std::array<Rgb, 12> kPalette = {{
    {31, 119, 180}, {214, 39, 40}, {44, 160, 44}, {255, 127, 14}, {148, 103, 189}, {140, 86, 75},
    {227, 119, 194}, {127, 127, 127}, {188, 189, 34}, {23, 190, 207}, {0, 0, 128}, {128, 0, 0},
}};
const char* const kCommon[] = {"CTD", "STATION", "BONGO", "MANTA", "PAIROVET", "SECCHI",
                               "SONOBUOY", "TOWEDARRAY", "CUFES", "Ancillary", "MMammals", "TM POLE"};

std::optional<double> Coordinate(const std::string& text)
{
    return Trim(text).empty() ? std::nullopt : std::optional(NumericValue(text));
}

std::string ToolTip(const Grid& g, int row, const std::string& activity)
{
    const auto cell = [&](int col) { return Trim(g.cell(row, col)); };
    std::string tip = "Event ";
    tip += cell(EvtNo) + ": " + cell(Event) + " (" + activity + ")\nLine.Sta " + cell(Line) + " " + cell(Sta) + ", " +
           cell(Date) + " " + cell(Time) + "\n" + cell(Lat) + ", " + cell(Lon);
    if (const std::string initials = cell(Init); !initials.empty())
        tip.append("  ").append(initials);
    if (const std::string comments = cell(Comments); !comments.empty())
        tip.append("\n").append(OneLine(comments));
    return tip;
}

} // namespace

std::vector<EventMarker> EventMarkers(const Grid& eventLog, std::string_view eventListName)
{
    std::vector<EventMarker> markers;
    if (eventLog.cols() <= Comments)
        return markers;
    for (int row = eventLog.fixedRows(); row < eventLog.rows(); ++row) {
        const auto lat = Coordinate(eventLog.cell(row, Lat));
        const auto lon = Coordinate(eventLog.cell(row, Lon));
        if (!lat || !lon || *lat == -99 || *lon == -99 || !IsFix(*lat, *lon))
            continue;
        std::string activity = ActivityName(eventLog.cell(row, Event), eventListName);
        std::string tip = ToolTip(eventLog, row, activity);
        markers.push_back({row, {*lat, *lon}, std::move(activity), std::move(tip)});
    }
    return markers;
}

Rgb ActivityColour(std::string_view activity)
{
    for (std::size_t k = 0; k < std::size(kCommon); ++k)
        if (activity == kCommon[k])
            return kPalette[k];
    // FNV-1a: the same on every computer and run, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : activity)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kPalette[hash % kPalette.size()];
}

} // namespace morvane

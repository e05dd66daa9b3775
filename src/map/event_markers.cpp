/*
 * Makes the map's event markers and decides how they are grouped, described and coloured.
 * CruiseMapEvents reads the log, drops the events the search hides and hands the rest to
 * EventMarkers, which leaves out those without a position. MarkerGroups works on screen points
 * alone and returns indices, from which a caller can gather the markers for GroupToolTip. Colours
 * depend on nothing but the activity's text.
 */
#include "map/event_markers.h"

#include "events/activity_name.h"
#include "ground/event_table.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/cruise_events.h"
#include "review/event_search.h"

#include <array>
#include <cmath>
#include <string>

namespace morvane {

namespace {

// A group's hover lists this many events, then says how many more.
constexpr std::size_t kListedInGroup = 12;

// Entry k is the colour of kCommon[k], so the palette must be at least as long as that list. Its
// length also divides the hash in ActivityColour: adding, removing or moving entries changes
// colours people know.
const std::array<Rgb, 12> kPalette = {{
    {31, 119, 180},
    {214, 39, 40},
    {44, 160, 44},
    {255, 127, 14},
    {148, 103, 189},
    {140, 86, 75},
    {227, 119, 194},
    {127, 127, 127},
    {188, 189, 34},
    {23, 190, 207},
    {0, 0, 128},
    {128, 0, 0},
}};
const char* const kCommon[] = {"CTD",      "STATION",    "BONGO", "MANTA",     "PAIROVET", "SECCHI",
                               "SONOBUOY", "TOWEDARRAY", "CUFES", "Ancillary", "MMammals", "TM POLE"};

// The first line has to stand on its own, since GroupToolTip cuts each event's text at the first
// line break.
std::string ToolTip(const Event& e, const std::string& activity)
{
    std::string tip = "Event ";
    tip += Trim(e.number) + ": " + Trim(e.event) + " (" + activity + ")\nLine.Sta " + Trim(e.standardLine) + " " +
           Trim(e.standardStation) + ", " + Trim(e.localDate) + " " + Trim(e.localTime) + "\n" +
           Trim(FixText(e.position, 0, FixForm::Shown)) + ", " + Trim(FixText(e.position, 1, FixForm::Shown));
    if (const std::string initials = Trim(e.initials); !initials.empty())
        tip.append("  ").append(initials);
    if (const std::string comments = Trim(e.comment); !comments.empty())
        tip.append("\n").append(OneLine(comments));
    return tip;
}

// Whether the grid would show the event's row under the search, asked of
// the event laid out as the grid lays out its row.
bool ShownBySearch(const Event& e, const EventSearch& search, std::string_view eventListName, CellTable& scratch)
{
    if (!search.active())
        return true;
    // The cells are views, so the texts they point into are held here until the row has been
    // tested.
    const auto texts = GridCells(e, FixForm::Shown);
    std::array<std::string_view, kGridColumnCount> cells;
    std::copy(texts.begin(), texts.end(), cells.begin());
    scratch.setRowCells(1, cells);
    return EventRowShown(scratch, 1, search, eventListName);
}

} // namespace

std::vector<EventMarker> EventMarkers(const std::vector<Event>& events, std::string_view eventListName)
{
    std::vector<EventMarker> markers;
    for (const Event& e : events) {
        const auto position = EventPosition(e);
        if (!position)
            continue;
        std::string activity = Trim(e.activity);
        if (activity.empty())
            activity = ActivityName(e.event, eventListName);
        // Built before the push_back below, which moves activity away.
        std::string tip = ToolTip(e, activity);
        markers.push_back({Trim(e.number), *position, std::move(activity), std::move(tip)});
    }
    return markers;
}

MapEvents CruiseMapEvents(Files& files, const Config& config, const std::string& cruiseName, const EventSearch& search)
{
    CruiseEvents cruise;
    try {
        cruise = ReadCruiseEvents(files, config, cruiseName);
    } catch (const FileError& error) {
        // A failed read is reported in problem rather than thrown. A cruise with no log file at
        // all gives no markers and no problem.
        return {{}, "Unable to read " + error.path() + ": no events shown"};
    }
    // One table serves all events: row 1 is filled afresh for each, which saves building a table
    // per event.
    CellTable scratch;
    scratch.setRows(2);
    scratch.setCols(kGridColumnCount);
    std::vector<Event> shown;
    for (Event& e : cruise.events)
        if (ShownBySearch(e, search, config.EventListName, scratch))
            shown.push_back(std::move(e));
    return {EventMarkers(shown, config.EventListName), ""};
}

std::vector<std::vector<std::size_t>> MarkerGroups(const std::vector<ScreenPoint>& points, double pixels)
{
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t k = 0; k < points.size(); ++k) {
        bool joined = false;
        for (auto& group : groups) {
            // Distance is taken to the group's first marker, not its nearest, so a chain of close
            // markers cannot grow into one long group. At 10 pixels, points at x = 0, 8 and 16
            // give {0, 1} and {2}. A marker in reach of several groups joins the earliest.
            const ScreenPoint& at = points[group.front()];
            if (std::hypot(at.x - points[k].x, at.y - points[k].y) <= pixels) {
                group.push_back(k);
                joined = true;
                break;
            }
        }
        if (!joined)
            groups.push_back({k});
    }
    return groups;
}

std::string GroupToolTip(const std::vector<const EventMarker*>& group)
{
    if (group.size() == 1)
        return group.front()->toolTip;
    std::string tip = std::to_string(group.size()) + " events here:";
    // Fifteen events list twelve first lines and then "... and 3 more".
    for (std::size_t k = 0; k < group.size() && k < kListedInGroup; ++k)
        tip += "\n" + group[k]->toolTip.substr(0, group[k]->toolTip.find('\n'));
    if (group.size() > kListedInGroup)
        tip += "\n... and " + std::to_string(group.size() - kListedInGroup) + " more";
    return tip;
}

Rgb ActivityColour(std::string_view activity)
{
    // The match is exact, case included; other spellings fall through to the hash and may share a
    // colour with a common activity.
    for (std::size_t k = 0; k < std::size(kCommon); ++k)
        if (activity == kCommon[k])
            return kPalette[k];
    // FNV-1a: the same on every computer and run, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    // Relies on unsigned 32-bit wrap-around. The cast keeps bytes above 127 from being
    // sign-extended, which would make the colour depend on whether char is signed.
    for (const char c : activity)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kPalette[hash % kPalette.size()];
}

} // namespace morvane

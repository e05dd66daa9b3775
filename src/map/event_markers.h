#pragma once

#include "ground/config.h"
#include "ground/event.h"
#include "platform/map_view.h"
#include "platform/files.h"
#include "map/projection.h"
#include "review/event_search.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// A logged event where it happened.
struct EventMarker {
    std::string eventNumber;
    GeoPoint position;
    std::string activity;
    std::string toolTip;
};

// Every event with a position, by the activity it was logged with (for an
// older row without one, the activity the recorder logs for its text).
std::vector<EventMarker> EventMarkers(const std::vector<Event>& events, std::string_view eventListName);

// The markers of the cruise's events from its event log, whatever the grid's
// view, less those the search hides in the grid. When the log cannot be
// read there are none, and problem says so.
struct MapEvents {
    std::vector<EventMarker> markers;
    std::string problem;
};
MapEvents CruiseMapEvents(Files& files, const Config& config, const std::string& cruise, const EventSearch& search);

// Markers drawn within `pixels` of one another show as one: the indices of
// each group's markers, in their order; each group lies around its first.
std::vector<std::vector<std::size_t>> MarkerGroups(const std::vector<ScreenPoint>& points, double pixels);

// What hovering a group says: the one event's own text, or the count and a
// line per event (the first ones, then how many more).
std::string GroupToolTip(const std::vector<const EventMarker*>& group);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The marker colour of an activity: the same activity has the same colour
// on every run; the common ones have colours of their own.
Rgb ActivityColour(std::string_view activity);

} // namespace morvane

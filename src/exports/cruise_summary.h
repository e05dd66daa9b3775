#pragma once

#include "ground/event.h"
#include "platform/map_view.h"

#include <string>
#include <vector>

namespace morvane {

// A printable HTML page of the cruise, the one a chief scientist hands in:
// the ship, the first and last days and the length in days, the first and
// last event, the events per activity and per day, the stations occupied in
// the order they were occupied with the times of their first and last
// event, each station's operations in order with their times, the length
// of the track sailed and, when chartPng holds a picture, the chart of the
// track and the stations. One self-contained page: the chart is in it.
std::string CruiseSummaryHtml(const std::vector<Event>& events, const std::string& cruise, double trackNm,
                              const std::string& chartPng);

// The stations occupied, in the order they were occupied, each at its first
// event with a position and named by its line and station.
std::vector<MapStation> OccupiedStations(const std::vector<Event>& events);

} // namespace morvane

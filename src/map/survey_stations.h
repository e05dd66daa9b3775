#pragma once

#include "ground/config.h"
#include "platform/map_view.h"
#include "platform/files.h"
#include "ground/survey_state.h"

#include <vector>

namespace morvane {

// Where a line and station of the survey grid lie: the inverse of the
// grid's line and station from a position.
GeoPoint GridPosition(double line, double station);

// The standard stations: every station of the line picker's lines (from
// Lines.txt and the lines' station files) and every station of the station
// list, once each, at the station list's position when it has one and at
// the grid's otherwise. A file that cannot be read leaves out its stations.
std::vector<MapStation> StandardStations(Files& files, const Config& config, const Survey& survey);

} // namespace morvane

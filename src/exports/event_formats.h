#pragma once

#include "ground/event.h"

#include <string>
#include <vector>

namespace morvane {

// The events as a GeoJSON FeatureCollection: one Point feature per event
// with a position, its properties every field of the event by the log's
// field names (Event# and Ord_Occ as integers, DecLat and DecLon as reals,
// null when empty) and "time", its UTC date and time in ISO 8601 (null
// when it has none). Events without a position are left out and counted
// in leftOut.
std::string EventsGeoJson(const std::vector<Event>& events, int& leftOut);

// The events as a KML document named after the cruise: one Placemark per
// event with a position, with every field as its extended data (named so
// that GIS programs keep the names, the log's name as the display name),
// its UTC time stamp and a colour per activity.
std::string EventsKml(const std::vector<Event>& events, const std::string& cruise, int& leftOut);

} // namespace morvane

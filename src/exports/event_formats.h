#pragma once

#include "ground/csv_row.h"

#include <string>
#include <vector>

namespace morvane {

// The events as a GeoJSON FeatureCollection: one Point feature per event
// with a position, its properties every field of the event by the log's
// field names. Events without a position are left out and counted in
// leftOut.
std::string EventsGeoJson(const std::vector<EventRecord>& events, int& leftOut);

// The events as a KML document named after the cruise: one Placemark per
// event with a position, with every field as its extended data, its UTC
// time stamp and a colour per activity.
std::string EventsKml(const std::vector<EventRecord>& events, const std::string& cruise, int& leftOut);

} // namespace morvane

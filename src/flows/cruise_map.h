#pragma once

#include "forms/app.h"
#include "map/event_markers.h"

#include <string>

namespace morvane {

// "Cruise Map" of the File menu: shows the map with the standard stations,
// the ship's track and the cruise's events from its event log (whatever the
// grid's view, less what the search boxes hide); the first time, the chart
// is set around the stations and the track.
void mnuCruiseMap_Click(App& app);

// The markers the map shows: the events of the Cruise box's log, less those
// the search boxes hide in the grid.
MapEvents CruiseMapEvents(const App& app);

// A click on an event's marker selects its row in the events grid; when the
// grid's view does not hold the event, panel 1 says so.
void frmMap_MarkerClick(App& app, const std::string& eventNumber);

// Closing the map hides it; the track goes on being kept.
void frmMap_Close(App& app);

} // namespace morvane

#pragma once

#include "ground/app.h"

namespace morvane {

// "Cruise Map" of the File menu: shows the map with the standard stations,
// the ship's track and the displayed events; the first time, the chart is
// set around the stations and the track.
void mnuCruiseMap_Click(App& app);

// A click on an event's marker selects its row in the events grid.
void frmMap_MarkerClick(App& app, int row);

// Closing the map hides it; the track goes on being kept.
void frmMap_Close(App& app);

} // namespace morvane

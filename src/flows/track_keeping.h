#pragma once

#include "forms/app.h"
#include "ground/fix.h"

namespace morvane {

// The track file of the Cruise box's cruise read into the track, once per
// cruise.
void LoadTrack(App& app);

// The poll's fix kept in the ship's track and in the track file of the
// Cruise box's cruise, stamped with the poll's UTC date and time.
void AddTrackFix(App& app, const Fix& fix);

} // namespace morvane

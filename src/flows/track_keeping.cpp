/*
 * Binds the track functions to the window's state. The path is worked out from the Cruise box on
 * each call, so a changed cruise name takes effect at once.
 */
#include "flows/track_keeping.h"

#include "ground/cruise_files.h"
#include "map/ship_track.h"

namespace morvane {

namespace {
std::string TrackPathOfWindow(const App& app)
{
    return TrackPath(app.config, CruiseName(app.frmActivity.Text1[0].text));
}
} // namespace

void LoadTrack(App& app) { LoadTrack(app.track, app.ports.files, TrackPathOfWindow(app)); }

void AddTrackFix(App& app, const Fix& fix)
{
    AddTrackFix(app.track, app.ports.files, TrackPathOfWindow(app), fix, {app.nav.UtcDate, app.nav.UtcTime});
}

} // namespace morvane

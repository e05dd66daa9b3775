/*
 * Runs the three exports for the cruise named in the Cruise box, all with the same ExportFolder,
 * and passes each result to Say for the status bar.
 */
#include "flows/export_menu.h"

#include "exports/event_exports.h"
#include "flows/track_keeping.h"
#include "ground/cruise_files.h"

#include <optional>
#include <string>

namespace morvane {

namespace {

void Say(App& app, const std::optional<std::string>& written)
{
    // Without a result, panel 1 keeps the text it had.
    if (written)
        app.frmActivity.StatusBar1.setText(1, *written);
}

} // namespace

void mnuExportGeoJson_Click(App& app)
{
    Say(app, ExportGeoJson(app.ports.files, app.ports.dialogs, app.config, CruiseName(app.frmActivity.Text1[0].text),
                           app.ExportFolder));
}

void mnuExportKml_Click(App& app)
{
    Say(app, ExportKml(app.ports.files, app.ports.dialogs, app.config, CruiseName(app.frmActivity.Text1[0].text),
                       app.ExportFolder));
}

void mnuCruiseSummary_Click(App& app)
{
    // The summary is given the track, so the track is loaded first; the other two exports do
    // without it.
    LoadTrack(app);
    Say(app, ExportCruiseSummary(app.ports.files, app.ports.dialogs, app.config,
                                 CruiseName(app.frmActivity.Text1[0].text), app.ExportFolder, app.track));
}

} // namespace morvane

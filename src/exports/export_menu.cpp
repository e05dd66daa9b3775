#include "exports/export_menu.h"
#include "ground/cruise_files.h"

#include "map/cruise_events.h"
#include "exports/cruise_summary.h"
#include "exports/event_formats.h"
#include "ground/text.h"
#include "map/ship_track.h"

#include <functional>

namespace morvane {

namespace {

using Writer = std::function<std::string(const std::vector<EventRecord>&, int& leftOut)>;

void Export(App& app, const std::string& extension, const Writer& write)
{
    Dialogs& dialogs = app.ports.dialogs;
    CruiseEvents cruise;
    try {
        cruise = ReadCruiseEvents(app);
    } catch (const FileError& error) {
        dialogs.show(Notice("Unable to read " + error.path() + "; nothing was exported."));
        return;
    }
    if (cruise.events.empty()) {
        dialogs.show(Notice("No events are logged in " + cruise.path + " yet; nothing was exported."));
        return;
    }
    const auto chosen = dialogs.saveFileName(app.config.ProgramFolder);
    if (!chosen || Trim(*chosen).empty())
        return;
    const std::string path = ExportPath(*chosen, extension);
    int leftOut = 0;
    const std::string content = write(cruise.events, leftOut);
    try {
        app.ports.files.replace(path, content);
    } catch (const FileError&) {
        dialogs.show(Notice("Unable to write " + path + "; nothing was exported."));
        return;
    }
    std::string done = "Exported " + std::to_string(cruise.events.size() - static_cast<std::size_t>(leftOut)) +
                       " events to " + path;
    if (leftOut > 0)
        done += " (" + std::to_string(leftOut) + " without a position left out)";
    app.frmActivity.StatusBar1.setText(1, done);
}

} // namespace

std::string ExportPath(const std::string& chosen, const std::string& extension)
{
    const std::string path = Trim(chosen);
    return ToUpper(Right(path, extension.size())) == ToUpper(extension) ? path : path + extension;
}

void mnuExportGeoJson_Click(App& app) { Export(app, ".geojson", EventsGeoJson); }

void mnuExportKml_Click(App& app)
{
    const std::string cruise = CruiseName(app.frmActivity.Text1[0].text);
    Export(app, ".kml", [&](const std::vector<EventRecord>& events, int& leftOut) {
        return EventsKml(events, cruise, leftOut);
    });
}

void mnuCruiseSummary_Click(App& app)
{
    LoadTrack(app);
    const std::string cruise = CruiseName(app.frmActivity.Text1[0].text);
    const double trackNm = TrackLengthNm(app.track);
    Export(app, ".html", [&](const std::vector<EventRecord>& events, int& leftOut) {
        leftOut = 0;
        return CruiseSummaryHtml(events, cruise, trackNm);
    });
}

} // namespace morvane

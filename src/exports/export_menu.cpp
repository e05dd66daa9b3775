/*
 * Carries out the three export commands of the File menu. Each command hands Export a constant
 * describing its file type and a callback that turns events into text. Export reads the events,
 * asks for a path, builds the whole content in memory and only then replaces the file. The app's
 * ExportFolder carries the folder from one export to the next. The summary command goes on to make
 * a PDF, for which it needs the path Export returns and the page its callback kept.
 */
#include "exports/export_menu.h"
#include "ground/cruise_files.h"

#include "exports/cruise_summary.h"
#include "exports/event_formats.h"
#include "ground/text.h"
#include "map/cruise_events.h"
#include "map/projection.h"
#include "map/ship_track.h"

#include <functional>
#include <string_view>

namespace morvane {

namespace {

using Writer = std::function<std::string(const std::vector<Event>&, int& leftOut)>;

// An export's file: its type, the end of its proposed name, its extension.
struct ExportFile {
    std::string_view filter;
    std::string_view nameEnd;
    std::string_view extension;
};
constexpr ExportFile kGeoJson{"GeoJSON (*.geojson)", "Events", ".geojson"};
constexpr ExportFile kKml{"KML (*.kml)", "Events", ".kml"};
constexpr ExportFile kSummary{"HTML page (*.html)", "Summary", ".html"};

std::string FolderOf(const std::string& path)
{
    // The separator stays on: "C:\data\a.kml" gives "C:\data\", and a bare file name gives an
    // empty folder.
    const std::size_t end = path.find_last_of("\\/");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// Writes the export and says so; the path written, or nothing.
std::optional<std::string> Export(App& app, const ExportFile& file, const Writer& write)
{
    Dialogs& dialogs = app.ports.dialogs;
    CruiseEvents cruise;
    try {
        cruise = ReadCruiseEvents(app);
    } catch (const FileError& error) {
        dialogs.show(Notice("Unable to read " + error.path() + "; nothing was exported."));
        return std::nullopt;
    }
    if (cruise.events.empty()) {
        dialogs.show(Notice("No events are logged in " + cruise.path + " yet; nothing was exported."));
        return std::nullopt;
    }
    // With the cruise name AB12, kKml proposes "AB12Events.kml".
    const std::string name =
        CruiseName(app.frmActivity.Text1[0].text) + std::string(file.nameEnd) + std::string(file.extension);
    const auto chosen = dialogs.saveFileName({app.ExportFolder, name, std::string(file.filter)});
    // A cancelled dialog and a blank name both end here without a message, with the remembered
    // folder unchanged.
    if (!chosen || Trim(*chosen).empty())
        return std::nullopt;
    const std::string path = ExportPath(*chosen, std::string(file.extension));
    // Set before the write, so after a failed write the next dialog still opens in the folder just
    // chosen.
    app.ExportFolder = FolderOf(path);
    int leftOut = 0;
    const std::string content = write(cruise.events, leftOut);
    try {
        app.ports.files.replace(path, content);
    } catch (const FileError&) {
        dialogs.show(Notice("Unable to write " + path + "; nothing was exported."));
        return std::nullopt;
    }
    // With 57 events read and 2 left out this reads "Exported 55 events to ...". The subtraction
    // is unsigned, so a writer must not report more left out than it was given.
    std::string done =
        "Exported " + std::to_string(cruise.events.size() - static_cast<std::size_t>(leftOut)) + " events to " + path;
    if (leftOut > 0)
        done += " (" + std::to_string(leftOut) + " without a position left out)";
    // mnuCruiseSummary_Click reads this panel back and adds to it.
    app.frmActivity.StatusBar1.setText(1, done);
    return path;
}

// The summary's chart: the track and the stations occupied, the whole
// cruise in view.
ReportChart SummaryChart(const App& app, const std::vector<Event>& events)
{
    ReportChart chart;
    chart.view.width = 640;
    chart.view.height = 420;
    chart.track = app.track.points;
    chart.stations = OccupiedStations(events);
    std::vector<GeoPoint> points = chart.track;
    for (const MapStation& s : chart.stations)
        points.push_back(s.position);
    // The track and the stations are fitted together, so that a station away from the track counts
    // towards the view too.
    FitMap(chart.view, points);
    return chart;
}

} // namespace

std::string ExportPath(const std::string& chosen, const std::string& extension)
{
    // Trimmed first, since a trailing blank would hide the extension. Case is ignored: "leg.KML"
    // is kept for .kml, while "leg.csv" becomes "leg.csv.kml".
    const std::string path = Trim(chosen);
    return ToUpper(Right(path, extension.size())) == ToUpper(extension) ? path : path + extension;
}

void mnuExportGeoJson_Click(App& app) { Export(app, kGeoJson, EventsGeoJson); }

void mnuExportKml_Click(App& app)
{
    const std::string cruise = CruiseName(app.frmActivity.Text1[0].text);
    Export(app, kKml,
           [&](const std::vector<Event>& events, int& leftOut) { return EventsKml(events, cruise, leftOut); });
}

void mnuCruiseSummary_Click(App& app)
{
    // Comes first because both the track length and the chart are taken from app.track.
    LoadTrack(app);
    const std::string cruise = CruiseName(app.frmActivity.Text1[0].text);
    const double trackNm = TrackLengthNm(app.track);
    std::string page;
    // The page is kept outside the callback so that the PDF is made from the very text that was
    // written. Without a chart picture an empty string is passed on.
    const auto written = Export(app, kSummary, [&](const std::vector<Event>& events, int& leftOut) {
        leftOut = 0;
        const std::string chart = app.ports.dialogs.chartPng(SummaryChart(app, events)).value_or("");
        page = CruiseSummaryHtml(events, cruise, trackNm, chart);
        return page;
    });
    if (!written)
        return;
    // The same page as a PDF beside it, for the cruise report.
    const std::string pdfPath = written->substr(0, written->size() - kSummary.extension.size()) + ".pdf";
    // A PDF that could not be made and one that could not be written end alike: pdfWritten stays
    // false, the page stays on disk and the status bar reports the PDF alone as failed.
    const auto pdf = app.ports.dialogs.pdfOfHtml(page);
    bool pdfWritten = false;
    try {
        if (pdf) {
            app.ports.files.replace(pdfPath, *pdf);
            pdfWritten = true;
        }
    } catch (const FileError&) {
    }
    const std::string said = app.frmActivity.StatusBar1.text(1);
    app.frmActivity.StatusBar1.setText(1, said + (pdfWritten ? " and " : "; unable to write ") + pdfPath);
}

} // namespace morvane

/*
 * Exports the logged events as GeoJSON, KML or an HTML summary with a PDF beside it. Each public
 * function hands Export a file type and a writer; Export reads the events, asks for a path, calls
 * the writer and saves its text, so the three share the same messages and checks. The result is a
 * status text, or nothing when the export stopped early. The caller's folder is updated on the
 * way, so the next export can start where this one was saved.
 */
#include "exports/event_exports.h"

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

// Keeps the closing separator and accepts either kind: "C:\data\a.kml" gives "C:\data\". A bare
// file name gives an empty folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t end = path.find_last_of("\\/");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// What an export reads and where it asks.
struct ExportRun {
    // Holds references only, so it must not outlive the call that builds it. Writing to folder
    // changes the caller's variable, even through a const ExportRun.
    Files& files;
    Dialogs& dialogs;
    const Config& config;
    const std::string& cruise;
    std::string& folder;
};

struct Written {
    std::string path;
    std::string said; // for the status bar
};

// Writes the export; the path written and what to say, or nothing.
std::optional<Written> Export(const ExportRun& run, const ExportFile& file, const Writer& write)
{
    Dialogs& dialogs = run.dialogs;
    CruiseEvents cruise;
    try {
        cruise = ReadCruiseEvents(run.files, run.config, run.cruise);
    } catch (const FileError& error) {
        dialogs.show(Notice("Unable to read " + error.path() + "; nothing was exported."));
        return std::nullopt;
    }
    // Checked before the save dialog, so the operator isn't asked for a name when there is nothing
    // to write.
    if (cruise.events.empty()) {
        dialogs.show(Notice("No events are logged in " + cruise.path + " yet; nothing was exported."));
        return std::nullopt;
    }
    const std::string name = run.cruise + std::string(file.nameEnd) + std::string(file.extension);
    const auto chosen = dialogs.saveFileName({run.folder, name, std::string(file.filter)});
    // A cancelled dialog or a blank name ends the export without a message and leaves the
    // remembered folder as it was.
    if (!chosen || Trim(*chosen).empty())
        return std::nullopt;
    const std::string path = ExportPath(*chosen, std::string(file.extension));
    // Set before the write, so the folder is remembered even when saving there fails.
    run.folder = FolderOf(path);
    int leftOut = 0;
    const std::string content = write(cruise.events, leftOut);
    try {
        run.files.replace(path, content);
    } catch (const FileError&) {
        dialogs.show(Notice("Unable to write " + path + "; nothing was exported."));
        return std::nullopt;
    }
    // The count is what went into the file: 40 events with 3 left out reads "Exported 37 events",
    // and the 3 are named after it.
    std::string done =
        "Exported " + std::to_string(cruise.events.size() - static_cast<std::size_t>(leftOut)) + " events to " + path;
    if (leftOut > 0)
        done += " (" + std::to_string(leftOut) + " without a position left out)";
    return Written{path, done};
}

// The summary's chart: the track and the stations occupied, the whole
// cruise in view.
ReportChart SummaryChart(const ShipTrack& track, const std::vector<Event>& events)
{
    ReportChart chart;
    chart.view.width = 640;
    chart.view.height = 420;
    chart.track = track.points;
    chart.stations = OccupiedStations(events);
    // A copy of the track, extended with the stations, so the view also covers a station that lies
    // off the track while the drawn track stays as it was.
    std::vector<GeoPoint> points = chart.track;
    for (const MapStation& s : chart.stations)
        points.push_back(s.position);
    FitMap(chart.view, points);
    return chart;
}

} // namespace

std::string ExportPath(const std::string& chosen, const std::string& extension)
{
    const std::string path = Trim(chosen);
    // Compared without regard to case: "a.KML" stays as it is, "a" becomes "a.kml" and "a.txt"
    // becomes "a.txt.kml".
    return ToUpper(Right(path, extension.size())) == ToUpper(extension) ? path : path + extension;
}

std::optional<std::string> ExportGeoJson(Files& files, Dialogs& dialogs, const Config& config,
                                         const std::string& cruise, std::string& folder)
{
    const auto written = Export({files, dialogs, config, cruise, folder}, kGeoJson, EventsGeoJson);
    return written ? std::optional(written->said) : std::nullopt;
}

std::optional<std::string> ExportKml(Files& files, Dialogs& dialogs, const Config& config, const std::string& cruise,
                                     std::string& folder)
{
    // The lambda is there to pass the cruise name along, which the Writer signature has no place
    // for; EventsGeoJson needs no such wrapper.
    const auto written =
        Export({files, dialogs, config, cruise, folder}, kKml,
               [&](const std::vector<Event>& events, int& leftOut) { return EventsKml(events, cruise, leftOut); });
    return written ? std::optional(written->said) : std::nullopt;
}

std::optional<std::string> ExportCruiseSummary(Files& files, Dialogs& dialogs, const Config& config,
                                               const std::string& cruise, std::string& folder, const ShipTrack& track)
{
    const double trackNm = TrackLengthNm(track);
    // Filled by the writer while Export runs and kept, so that the PDF is made from exactly the
    // page that was saved.
    std::string page;
    const auto written =
        Export({files, dialogs, config, cruise, folder}, kSummary, [&](const std::vector<Event>& events, int& leftOut) {
            // The summary counts every event, with or without a position, so none is reported as
            // left out.
            leftOut = 0;
            // No picture becomes an empty string, and the page is then written without its chart
            // section.
            const std::string chart = dialogs.chartPng(SummaryChart(track, events)).value_or("");
            page = CruiseSummaryHtml(events, cruise, trackNm, chart);
            return page;
        });
    if (!written)
        return std::nullopt;
    // The same page as a PDF beside it, for the cruise report.
    const std::string pdfPath = written->path.substr(0, written->path.size() - kSummary.extension.size()) + ".pdf";
    // ExportPath made sure that the path ends in the extension, so cutting off its length leaves
    // the bare name: "X.HTML" gives "X.pdf".
    const auto pdf = dialogs.pdfOfHtml(page);
    // Stays false both when no PDF could be made and when it couldn't be written. The HTML page is
    // saved by then, so either case only changes the end of the status text.
    bool pdfWritten = false;
    try {
        if (pdf) {
            files.replace(pdfPath, *pdf);
            pdfWritten = true;
        }
    } catch (const FileError&) {
    }
    return written->said + (pdfWritten ? " and " : "; unable to write ") + pdfPath;
}

} // namespace morvane

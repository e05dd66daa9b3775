#pragma once

#include "ground/config.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "ground/track_state.h"

#include <optional>
#include <string>

namespace morvane {

// The file an export writes: the chosen name with the export's own
// extension added unless it has it, so that an export never lands on one of
// the logs (.csv, .htm, .txt, .ins).
std::string ExportPath(const std::string& chosen, const std::string& extension);

// The cruise's events written to a file chosen in the save dialog, whole or
// not at all: as GeoJSON, as KML, or as the cruise summary (with a PDF of it
// beside the page). The dialog lists the export's file type, proposes
// <cruise>Events.geojson, <cruise>Events.kml or <cruise>Summary.html and
// opens in folder, the folder of the last export (at first, the user's
// documents), which becomes this one's. The logs are only read. Each says
// what it wrote, for the status bar, or nothing when it wrote nothing.
std::optional<std::string> ExportGeoJson(Files& files, Dialogs& dialogs, const Config& config,
                                         const std::string& cruise, std::string& folder);
std::optional<std::string> ExportKml(Files& files, Dialogs& dialogs, const Config& config, const std::string& cruise,
                                     std::string& folder);
// The summary's chart draws the track.
std::optional<std::string> ExportCruiseSummary(Files& files, Dialogs& dialogs, const Config& config,
                                               const std::string& cruise, std::string& folder, const ShipTrack& track);

} // namespace morvane

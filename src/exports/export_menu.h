#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

// The file an export writes: the chosen name with the export's own
// extension added unless it has it, so that an export never lands on one of
// the logs (.csv, .htm, .txt, .ins).
std::string ExportPath(const std::string& chosen, const std::string& extension);

// "Export GeoJSON...", "Export KML..." and "Cruise Summary..." of the File
// menu: the cruise's events written to a file chosen in the save dialog,
// whole or not at all. The dialog lists the export's file type, proposes
// <cruise>Events.geojson, <cruise>Events.kml or <cruise>Summary.html and
// opens where the last export was saved (at first, the user's documents).
// The summary is written as a PDF too, beside the page. The logs are only
// read.
void mnuExportGeoJson_Click(App& app);
void mnuExportKml_Click(App& app);
void mnuCruiseSummary_Click(App& app);

} // namespace morvane

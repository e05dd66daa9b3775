#pragma once

#include "forms/app.h"

namespace morvane {

// "Export GeoJSON...", "Export KML..." and "Cruise Summary..." of the File
// menu: the events of the Cruise box's cruise exported (see
// exports/event_exports.h); panel 1 says what was written.
void mnuExportGeoJson_Click(App& app);
void mnuExportKml_Click(App& app);
void mnuCruiseSummary_Click(App& app);

} // namespace morvane

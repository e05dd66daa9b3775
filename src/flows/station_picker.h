#pragma once

#include "grid/station_files.h"
#include "forms/app.h"

#include <string>

namespace morvane {

// Refills the Sta picker from the station file of the line; the picker keeps
// its items when the line has no file or the file cannot be read. The path
// tried is left in path.
StationsLoad LoadStationsOfLine(App& app, const std::string& lineText, std::string& path);

// Refills the Sta picker with the stations of StandardLine.
void LoadStationPicker(App& app);

} // namespace morvane

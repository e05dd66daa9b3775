#pragma once

#include "ground/app.h"

#include <optional>
#include <string>

namespace morvane {

// The station file of a line picker text ("93.3" -> "Line93.txt"), or
// nothing for a line without one.
std::optional<std::string> StationFileForLine(const std::string& lineText);

enum class StationsLoad { NoFile, Loaded, Failed };

// Refills the Sta picker from the station file of the line; the picker keeps
// its items when the line has no file or the file cannot be read. The path
// tried is left in path.
StationsLoad LoadStationsOfLine(App& app, const std::string& lineText, std::string& path);

// Refills the Sta picker with the stations of StandardLine.
void LoadStationPicker(App& app);

} // namespace morvane

#pragma once

#include "ground/config.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The station file of a line picker text ("93.3" -> "Line93.txt"), or
// nothing for a line without one.
std::optional<std::string> StationFileForLine(const std::string& lineText);

enum class StationsLoad { NoFile, Loaded, Failed };

// The stations of the line's station file in the program folder, blank
// lines left out; stations is left as it is when the line has no file or
// the file cannot be read. The path tried is left in path.
StationsLoad ReadStationsOfLine(Files& files, const Config& config, const std::string& lineText, std::string& path,
                                std::vector<std::string>& stations);

} // namespace morvane

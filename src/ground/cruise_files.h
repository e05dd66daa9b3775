#pragma once

#include <string>

namespace morvane {

// The name every file of the cruise is known by: the Cruise box without the
// spaces typed at either end, so that every reader and writer of a log
// finds the same file.
std::string CruiseName(const std::string& cruiseBox);

// A file of the cruise in a folder that ends in "\": the folder, the
// cruise's name and what the file is ("Events.csv", "LastEvent.csv").
std::string CruiseFile(const std::string& folder, const std::string& cruiseBox, const std::string& what);

} // namespace morvane

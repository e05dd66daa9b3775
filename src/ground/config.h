#pragma once

#include <array>
#include <string>

namespace morvane {

// The configuration lines and the values derived from them at start-up.
struct Config {
    static constexpr int kSlots = 23; // slot n holds line n; 0 unused, 22 read only

    std::array<std::string, kSlots> Settings;

    std::string ProgramFolder = "C:\\Morvane\\";
    std::string DataDirectory;
    std::string NavDirectory;
    std::string EventListPath;
    std::string EventListName;
    std::string InitialsPath;
    std::string EventNumberPath;
    std::string LocalEventNumberPath;
    std::string PositionFilePath;
    std::string CommentOptionsPath;
    std::string NumberScheme;
    std::string CruisePrefix;
    long SamplingInterval = 0;
    bool NetworkMode = true;

    std::string ConfigurationPath() const { return ProgramFolder + "Morvane.cfg"; }
};

} // namespace morvane

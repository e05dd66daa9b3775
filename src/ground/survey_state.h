#pragma once

#include <array>
#include <string>

namespace morvane {

// Line and station: computed, snapped, or picked by hand.
struct Survey {
    std::string CalculatedLine;
    std::string CalculatedStation;
    std::string StandardLine;
    std::string StandardStation;
    bool ManualLineSta = false;
    // Rows 1 to 115 of the station list, columns 0 to 6 (row 0 unused).
    std::array<std::array<std::string, 7>, 116> StationTable;
};

} // namespace morvane

#pragma once

#include <array>
#include <string>

namespace morvane {

// The displayed-events grid's bookkeeping and the correction of a row.
struct Review {
    int NextGridRow = 0;
    std::string DisplayMode;
    std::string LastEventLine;
    bool EditingRow = false;
    std::array<std::string, 18> EditRowCells;
};

} // namespace morvane

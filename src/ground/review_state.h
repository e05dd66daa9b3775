#pragma once

#include "ground/cell_table.h"

#include <array>
#include <string>

namespace morvane {

// The displayed events, the grid's bookkeeping and the correction of a row.
struct Review {
    // The rows the events grid shows, row 0 its column headers: the grid
    // control shows these cells and keeps none of its own.
    CellTable rows;
    int NextGridRow = 0;
    std::string DisplayMode;
    std::string LastEventLine;
    bool EditingRow = false;
    std::array<std::string, 18> EditRowCells;
};

} // namespace morvane

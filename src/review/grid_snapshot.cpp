#include "review/grid_snapshot.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"

#include <array>

namespace morvane {

void SaveGridSnapshot(const Review& review, Files& files, const Config& config, const std::string& cruise)
{
    const CellTable& grid = review.rows;
    std::string text;
    for (int row = 1; row <= review.NextGridRow; ++row) {
        std::array<std::string, 10> cells;
        // A row counter one past the grid's end stands for an empty row.
        if (row < grid.rows())
            for (int col = 0; col < 10; ++col)
                cells[static_cast<std::size_t>(col)] = grid.cell(row, col);
        text += CsvRow(cells) + "\r\n";
    }
    if (text.empty())
        return;
    try {
        files.append(CruiseFile(config.ProgramFolder, cruise, "Events.ins"), text);
    } catch (const FileError&) {
    }
}

} // namespace morvane

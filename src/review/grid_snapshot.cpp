#include "review/grid_snapshot.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"

#include <array>
#include <string_view>
#include <vector>

namespace morvane {

void SaveGridSnapshot(const Review& review, Files& files, const Config& config, const std::string& cruise)
{
    const CellTable& grid = review.rows;
    std::string text;
    // Each row's cells read at once: a row kept as a log line is cut once.
    std::vector<std::string_view> shown;
    for (int row = 1; row <= review.NextGridRow; ++row) {
        std::array<std::string, 10> cells;
        // A row counter one past the grid's end stands for an empty row.
        if (row < grid.rows()) {
            grid.rowCells(row, shown);
            for (std::size_t col = 0; col < cells.size() && col < shown.size(); ++col)
                cells[col] = shown[col];
        }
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

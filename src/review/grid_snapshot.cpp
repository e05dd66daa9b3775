#include "review/grid_snapshot.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"

#include <array>

namespace morvane {

void SaveGridSnapshot(App& app)
{
    const Grid& grid = app.frmActivity.EventLog;
    std::string text;
    for (int row = 1; row <= app.review.NextGridRow; ++row) {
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
        app.ports.files.append(CruiseFile(app.config.ProgramFolder, app.frmActivity.Text1[0].text, "Events.ins"), text);
    } catch (const FileError&) {
    }
}

} // namespace morvane

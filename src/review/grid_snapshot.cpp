#include "review/grid_snapshot.h"

namespace morvane {

void SaveGridSnapshot(App& app)
{
    const Grid& grid = app.frmActivity.EventLog;
    std::string text;
    for (int row = 1; row <= app.review.NextGridRow; ++row) {
        for (int col = 0; col < 10; ++col) {
            if (col > 0)
                text += ',';
            // A row counter one past the grid's end stands for an empty row.
            if (row < grid.rows())
                text += grid.cell(row, col);
        }
        text += "\r\n";
    }
    if (text.empty())
        return;
    try {
        app.ports.files.append(app.config.ProgramFolder + app.frmActivity.Text1[0].text + "Events.ins", text);
    } catch (const FileError&) {
    }
}

} // namespace morvane

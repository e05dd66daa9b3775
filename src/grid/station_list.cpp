#include "grid/station_list.h"

#include "ground/text.h"
#include "ground/text.h"

#include <algorithm>
#include <vector>

namespace morvane {

namespace {

constexpr int kFields = 7;

void LayOutStationGrid(Grid& grid)
{
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRows(kStationsStored);
    grid.setCols(kFields);
    const char* headers[] = {"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"};
    const int widths[] = {600, 800, 1000, 1200, 1200, 1500, 800};
    for (int col = 0; col < kFields; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setCell(0, col, headers[col]);
    }
}

void FillStationGrid(App& app)
{
    Grid& grid = app.frmStaList.msfStalst;
    LayOutStationGrid(grid);
    for (int row = 1; row <= kStationsShown; ++row) {
        std::string order = std::to_string(row);
        PadText(order, 2, "L", "0");
        grid.setCell(row, 0, order);
        const auto& station = app.survey.StationTable[static_cast<std::size_t>(row)];
        for (int col = 1; col < kFields; ++col)
            grid.setCell(row, col, station[static_cast<std::size_t>(col - 1)]);
    }
}

// Reads the stations into the table; false, after saying why, when the
// file is missing or faulty (the stations before the fault stay).
bool ReadStationTable(App& app, const std::string& path)
{
    Files& files = app.ports.files;
    Dialogs& dialogs = app.ports.dialogs;
    if (!files.exists(path)) {
        dialogs.show(UnableToFind(path));
        return false;
    }
    std::vector<std::string> lines;
    try {
        lines = ReadLines(files, path);
    } catch (const FileError&) {
        dialogs.show(Notice("Unable to read " + path));
        return false;
    }
    int row = 1;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (Trim(line).size() <= 4)
            continue;
        if (std::count(line.begin(), line.end(), ',') >= kFields) {
            dialogs.show(Notice(path + " line " + std::to_string(n + 1) +
                                " has more than six commas; the stations after it are not loaded."));
            return false;
        }
        if (row > kStationsStored) {
            dialogs.show(Notice(path + " holds more than " + std::to_string(kStationsStored) +
                                " stations; the stations after the " + std::to_string(kStationsStored) +
                                "th are not loaded."));
            return false;
        }
        std::vector<std::string> fields(kFields);
        int count = 0;
        SplitCommaFields(line, fields, count);
        std::copy(fields.begin(), fields.end(), app.survey.StationTable[static_cast<std::size_t>(row)].begin());
        ++row;
    }
    return true;
}

} // namespace

void frmStaList_Load(App& app)
{
    FrmStaList& form = app.frmStaList;
    if (form.loaded)
        return;
    form.loaded = true;
    if (ReadStationTable(app, app.config.ProgramFolder + "StationList113.csv"))
        FillStationGrid(app);
}

void mnuStaList_Click(App& app)
{
    frmStaList_Load(app);
    app.frmStaList.visible = true;
}

void frmStaList_Command1_Click(App& app) { app.frmStaList.visible = false; }

void frmStaList_mnuCloseForm_Click(App& app, int) { app.frmStaList.visible = false; }

} // namespace morvane

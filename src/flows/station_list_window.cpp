/*
 * Reads the station table from a CSV file under the program folder and shows it in a read-out
 * grid. The menu click loads first and then shows the window; the two close handlers only hide it,
 * so a later opening finds the loaded flag set and reuses the filled grid.
 */
#include "flows/station_list_window.h"

#include "grid/station_list.h"
#include "ground/text.h"

namespace morvane {

namespace {

void LayOutStationGrid(Grid& grid)
{
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRows(kStationsStored);
    grid.setCols(kStationFields);
    const char* headers[] = {"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"};
    const int widths[] = {600, 800, 1000, 1200, 1200, 1500, 800};
    for (int col = 0; col < kStationFields; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setCell(0, col, headers[col]);
    }
}

void FillStationGrid(Grid& grid, const Survey& survey)
{
    LayOutStationGrid(grid);
    // Row 0 holds the headers, so grid row and table index are the same number and table entry 0
    // is not shown.
    for (int row = 1; row <= kStationsShown; ++row) {
        std::string order = std::to_string(row);
        PadText(order, 2, "L", "0");
        grid.setCell(row, 0, order);
        const auto& station = survey.StationTable[static_cast<std::size_t>(row)];
        // Column 0 is the running order, which shifts the fields by one: station field 0 lands in
        // column 1, under "Line".
        for (int col = 1; col < kStationFields; ++col)
            grid.setCell(row, col, station[static_cast<std::size_t>(col - 1)]);
    }
}

} // namespace

void frmStaList_Load(App& app)
{
    FrmStaList& form = app.frmStaList;
    if (form.loaded)
        return;
    form.loaded = true;
    if (ReadStationTable(app.survey, app.ports.files, app.ports.dialogs,
                         app.config.ProgramFolder + "StationList113.csv"))
        FillStationGrid(form.msfStalst, app.survey);
}

void mnuStaList_Click(App& app)
{
    frmStaList_Load(app);
    app.frmStaList.visible = true;
}

void frmStaList_Command1_Click(App& app) { app.frmStaList.visible = false; }

void frmStaList_mnuCloseForm_Click(App& app, int) { app.frmStaList.visible = false; }

} // namespace morvane

#include "flows/station_list_window.h"
#include "grid_app.h"

#include <filesystem>

namespace morvane {
namespace {

using testing::GridApp;
using testing::TestApp;

const char* kPath = "C:\\Morvane\\StationList113.csv";

std::vector<std::string> Row(const App& app, int row)
{
    const auto& cells = app.survey.StationTable[static_cast<std::size_t>(row)];
    return {cells.begin(), cells.end()};
}

std::vector<std::string> GridRow(const App& app, int row)
{
    std::vector<std::string> cells;
    for (int col = 0; col < 7; ++col)
        cells.push_back(app.frmStaList.msfStalst.cell(row, col));
    return cells;
}

TEST(StationListWindow, TheViewerShowsTheTable)
{
    GridApp t;
    const FrmStaList& form = t.app.frmStaList;
    EXPECT_TRUE(form.loaded);
    EXPECT_FALSE(form.visible);
    EXPECT_EQ(form.Caption, "Pelorin Station List (Reference Only - Order May Change)");
    const Grid& grid = form.msfStalst;
    EXPECT_EQ(grid.rows(), 115);
    EXPECT_EQ(grid.cols(), 7);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 0);
    EXPECT_EQ(GridRow(t.app, 0), (std::vector<std::string>{"Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"}));
    const int widths[] = {600, 800, 1000, 1200, 1200, 1500, 800};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(grid.colWidth(col), widths[col]);
    EXPECT_EQ(GridRow(t.app, 3), (std::vector<std::string>{"03", " 80.0 ", "60.0", "34.15", "121.15", "STD", "4000"}));
    EXPECT_EQ(GridRow(t.app, 99)[0], "99");
    EXPECT_EQ(GridRow(t.app, 113)[0], "113");
    EXPECT_EQ(GridRow(t.app, 114)[0], "") << "the viewer shows 113 stations";
}

TEST(StationListWindow, OnlyTheHeaderGivesAnEmptyTableAndNumberedRows)
{
    TestApp t;
    t.drives.write(kPath, "Line,Sta,DLat,DLon,StaType,BotD,\r\n");
    frmStaList_Load(t.app);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(Row(t.app, 1), std::vector<std::string>(7));
    EXPECT_EQ(GridRow(t.app, 1), (std::vector<std::string>{"01", "", "", "", "", "", ""}));
    EXPECT_EQ(GridRow(t.app, 113)[0], "113");
}

TEST(StationListWindow, AFaultyFileLeavesTheViewerEmpty)
{
    TestApp t;
    t.drives.write(kPath, "header\r\n93.3,26.7,32.9,117.3,STD,230,\r\n93.3,28.0,32.9,117.4,STD,830,,x\r\n");
    frmStaList_Load(t.app);
    EXPECT_EQ(t.dialogs.texts().size(), 1u);
    EXPECT_TRUE(t.app.frmStaList.loaded);
    EXPECT_EQ(t.app.frmStaList.msfStalst.rows(), 0) << "the viewer is not filled";
}

TEST(StationListWindow, TheMenuShowsTheViewerAndExitOrCloseHideIt)
{
    GridApp t;
    std::filesystem::remove(t.drives.native(kPath));
    mnuStaList_Click(t.app);
    EXPECT_TRUE(t.app.frmStaList.visible);
    EXPECT_TRUE(t.dialogs.shown.empty()) << "showing a loaded viewer does not read the file again";
    EXPECT_EQ(Row(t.app, 1)[0], "93.3");

    frmStaList_Command1_Click(t.app);
    EXPECT_FALSE(t.app.frmStaList.visible);
    mnuStaList_Click(t.app);
    frmStaList_mnuCloseForm_Click(t.app, 0);
    EXPECT_FALSE(t.app.frmStaList.visible);
    EXPECT_TRUE(t.app.frmStaList.loaded);
    EXPECT_EQ(t.app.frmStaList.Command1.text, "Exit");
    EXPECT_EQ(t.app.frmStaList.mnuCloseForm.caption, "&Close Form");
}

} // namespace
} // namespace morvane

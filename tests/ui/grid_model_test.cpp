/*
 * Checks how a Grid reaches the screen through GridModel and GridView. The tests share one small
 * grid, write to it directly, and then call refresh on the model or render on the view, which is
 * when the change is taken over. Grid rows count the fixed header row and model rows do not, so
 * without a filter model row r stands for grid row r + 1. The last test adds a row filter, where
 * the view searches again only when its key or the grid has changed.
 */
#include "ui/grid_view.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace morvane::ui {
namespace {

// A grid of a header row and three data rows, the header bold.
Grid SmallGrid()
{
    Grid grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedRows(1);
    const char* headers[] = {"Evt#", "Line", "Event"};
    for (int col = 0; col < 3; ++col) {
        grid.setCell(0, col, headers[col]);
        // Bold is set without naming a cell: it goes to the current one, so the row and column
        // have to be chosen first.
        grid.setRow(0);
        grid.setCol(col);
        grid.setCellFontBold(true);
        // The widths are 750, 1500 and 2250. The view test expects 50 and 150 pixels for the first
        // and last, which is 15 units to a pixel.
        grid.setColWidth(col, 750 * (col + 1));
    }
    grid.setCell(1, 2, "CTD DEPLOYED");
    grid.setCell(3, 0, "1042");
    return grid;
}

TEST(GridModel, DataRowsLieBelowTheHeaderRow)
{
    const Grid grid = SmallGrid();
    GridModel model(grid);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.index(0, 2).data().toString(), "CTD DEPLOYED");
    EXPECT_EQ(model.index(2, 0).data().toString(), "1042");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Event");
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.index(0, 2).data(Qt::FontRole).isValid()) << "data cells are not bold";
    EXPECT_EQ(model.gridRow(2), 3);
}

TEST(GridModel, TellsTheViewsOnlyWhatTheGridChanged)
{
    Grid grid = SmallGrid();
    GridModel model(grid);
    QSignalSpy changed(&model, &GridModel::dataChanged);
    QSignalSpy reset(&model, &GridModel::modelReset);

    EXPECT_FALSE(model.refresh());
    grid.setRowSel(2);
    EXPECT_FALSE(model.refresh()) << "selecting a row writes no cell";

    grid.setCell(2, 1, "93.3");
    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(changed.count(), 1);
    // A written cell must not cause a reset, because a reset makes a view drop its selection.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.index(1, 1).data().toString(), "93.3");

    // A new row count does reset the model: ten grid rows less the header give nine.
    grid.setRows(10);
    EXPECT_EQ(model.rowCount(), 3) << "the views hear of the new rows only on refresh";
    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 9);
}

TEST(GridModel, ReadsNothingPastTheEndOfAGridThatShrankBeforeTheRefresh)
{
    Grid grid = SmallGrid();
    GridModel model(grid);
    // The model still counts three rows here. Its row 2 is grid row 3, now past the end, and has
    // to answer with an invalid value, while grid row 1 still exists.
    grid.setRows(2);
    EXPECT_FALSE(model.index(2, 0).data().isValid());
    EXPECT_EQ(model.index(0, 2).data().toString(), "CTD DEPLOYED");
}

TEST(GridView, ShowsTheColumnWidthsAndToolTipAndSelectsTheClickedRow)
{
    Grid grid = SmallGrid();
    grid.toolTip = "Event Log";
    QWidget parent;
    GridView view(grid, "Events", &parent);
    EXPECT_EQ(view.columnWidth(0), 50);
    EXPECT_EQ(view.columnWidth(2), 150);
    EXPECT_EQ(view.toolTip(), "Event Log");

    grid.setColWidth(1, 3000);
    grid.toolTip = "Double-click to edit";
    view.render();
    EXPECT_EQ(view.columnWidth(1), 200);
    EXPECT_EQ(view.toolTip(), "Double-click to edit");

    // The signal is emitted by hand in place of a real click. Model row 1 has to select grid row
    // 2.
    emit view.clicked(view.model()->index(1, 0));
    EXPECT_EQ(grid.rowSel(), 2);
}

// The view shows the rows the rule lets through, chosen again (find, then
// the rule asked) whenever the rule's key or the grid changes, also once the
// key is empty again.
TEST(GridView, ShowsTheRowsTheRuleLetsThroughAsTheKeyAndTheGridChange)
{
    Grid grid = SmallGrid();
    QWidget parent;
    GridView view(grid, "Events", &parent);
    std::string key;
    std::vector<int> found;
    int finds = 0;
    view.setRowFilter([&](int row) { return std::find(found.begin(), found.end(), row) != found.end(); },
                      [&] { return key; },
                      [&] {
                          // The search fills `found` with grid rows, starting at 1 to pass over
                          // the header, because the rule is asked with grid rows too.
                          ++finds;
                          found.clear();
                          for (int row = 1; row < grid.rows(); ++row)
                              if (grid.cell(row, 2).find(key) != std::string::npos)
                                  found.push_back(row);
                      });
    const auto shownRows = [&] {
        std::vector<std::string> rows;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            rows.push_back(view.model()->index(row, 2).data().toString().toStdString());
        return rows;
    };
    EXPECT_EQ(finds, 0) << "nothing is searched before the first key";
    EXPECT_EQ(view.model()->rowCount(), 3);

    key = "CTD";
    view.render();
    EXPECT_EQ(shownRows(), std::vector<std::string>{"CTD DEPLOYED"});
    view.render();
    EXPECT_EQ(finds, 1) << "neither the key nor the grid changed";

    // The key stays "CTD", so the grown grid alone has to bring about the new search.
    grid.setRows(5);
    grid.setCell(4, 2, "CTD RECOVERED");
    view.render();
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"CTD DEPLOYED", "CTD RECOVERED"}));

    key.clear();
    view.render();
    EXPECT_EQ(view.model()->rowCount(), 4);
    grid.setRows(6);
    view.render();
    EXPECT_EQ(view.model()->rowCount(), 5) << "a row added once the key is empty again";
}

} // namespace
} // namespace morvane::ui

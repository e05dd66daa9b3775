#include "forms/grid_control.h"
#include "forms/status_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace morvane {
namespace {

TEST(Grid, TheCurrentCellIsAddressedByRowAndCol)
{
    Grid g;
    g.setRows(3);
    g.setCols(2);
    g.setRow(2);
    g.setCol(1);
    g.setText("93.3");
    g.setCellFontBold(true);
    EXPECT_EQ(g.cell(2, 1), "93.3");
    EXPECT_TRUE(g.bold(2, 1));
    EXPECT_FALSE(g.bold(2, 0));
    g.setRow(0);
    EXPECT_EQ(g.text(), "");
    g.setRow(2);
    EXPECT_EQ(g.text(), "93.3");
}

TEST(Grid, GrowingKeepsTheCellsAndShrinkingDropsTheRest)
{
    Grid g;
    g.setRows(2);
    g.setCols(2);
    g.setCell(1, 1, "x");
    g.setRows(5);
    EXPECT_EQ(g.cell(1, 1), "x");
    EXPECT_EQ(g.cell(4, 1), "");
    g.setCols(1);
    EXPECT_EQ(g.cols(), 1);
    EXPECT_THROW(g.cell(1, 1), std::out_of_range);
}

TEST(Grid, EveryCellKeepsItsTextWhateverItsNeighboursHold)
{
    Grid g;
    g.setRows(3);
    g.setCols(4);
    const std::vector<std::string> texts = {"", std::string(200, 'x'), std::string("a\0b", 3) + std::string(1, '\x80'),
                                            std::string(20000, 'y')};
    g.setRowCells(1, std::vector<std::string_view>(texts.begin(), texts.end()));
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(g.cell(1, col), texts[static_cast<std::size_t>(col)]) << col;
    std::vector<std::string_view> cells;
    g.cells().rowCells(1, cells);
    EXPECT_EQ(cells, std::vector<std::string_view>(texts.begin(), texts.end()));
    g.cells().rowCells(2, cells);
    EXPECT_EQ(cells, std::vector<std::string_view>(4)) << "a row never written has every cell empty";
    g.setCell(1, 1, "");
    g.setCell(1, 3, "z");
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.cell(1, 2), texts[2]);
    EXPECT_EQ(g.cell(1, 3), "z");
    g.setCols(5);
    EXPECT_EQ(g.cell(1, 2), texts[2]);
    EXPECT_EQ(g.cell(1, 4), "");
    g.setCell(2, 4, "end");
    g.setRowCells(2, std::vector<std::string_view>{"start"});
    EXPECT_EQ(g.cell(2, 0), "start");
    EXPECT_EQ(g.cell(2, 4), "end");
    EXPECT_THROW(g.setRowCells(2, std::vector<std::string_view>(6)), std::out_of_range);
}

// Rows rewritten longer, shorter and empty, over and over, as corrections
// and reloads do, never touch the other rows; dropped rows come back empty.
TEST(Grid, RewrittenRowsKeepTheirNeighbours)
{
    Grid g;
    g.setCols(3);
    g.setRows(40);
    auto textOf = [](int row, int round) {
        return std::string(static_cast<std::size_t>((row * 7 + round * 13) % 150), static_cast<char>('a' + row % 26));
    };
    std::vector<std::string> expected(40);
    for (int round = 0; round < 30; ++round)
        for (int row = round % 3; row < 40; row += 2) {
            expected[static_cast<std::size_t>(row)] = textOf(row, round);
            if (round % 5 == 4)
                g.setCell(row, 1, expected[static_cast<std::size_t>(row)]);
            else
                g.setRowCells(row, std::vector<std::string_view>{"x", expected[static_cast<std::size_t>(row)], ""});
        }
    for (int row = 0; row < 40; ++row)
        EXPECT_EQ(g.cell(row, 1), expected[static_cast<std::size_t>(row)]) << row;
    g.setRows(10);
    g.setRows(40);
    EXPECT_EQ(g.cell(9, 1), expected[9]);
    for (int row = 10; row < 40; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(g.cell(row, col), "") << row;
}

// A loader's rows kept as lines of its text read as the cells their cutter
// gives, and once written to, or when the table keeps other text, hold
// those cells like any row.
TEST(Grid, RowsOfKeptLinesReadAsTheirCellsAndKeepThemWhenWritten)
{
    const auto byCommas = [](std::string_view line, std::span<std::string_view> cells) {
        for (auto& cell : cells) {
            const std::size_t comma = std::min(line.find(','), line.size());
            cell = line.substr(0, comma);
            line.remove_prefix(std::min(comma + 1, line.size()));
        }
    };
    Grid g;
    g.setRows(5);
    g.setCols(3);
    CellTable& table = g.cells();
    table.setCell(4, 2, "packed");
    const std::string_view text = table.keepLines("a,b,c\nd,,f,extra\n\nlong " + std::string(300, 'x'), byCommas);
    table.setRowLine(1, text.substr(0, 5));
    table.setRowLine(2, text.substr(6, 10));
    table.setRowLine(3, text.substr(18));
    table.setRowLine(4, text.substr(17, 0));
    std::vector<std::vector<std::string>> expected = {
        {"", "", ""}, {"a", "b", "c"}, {"d", "", "f"}, {"long " + std::string(300, 'x'), "", ""}, {"", "", ""}};
    const auto expectRows = [&](const std::string& when) {
        std::vector<std::string_view> cells;
        for (int row = 0; row < 5; ++row) {
            const auto& want = expected[static_cast<std::size_t>(row)];
            table.rowCells(row, cells);
            EXPECT_EQ(cells, std::vector<std::string_view>(want.begin(), want.end())) << when << ", row " << row;
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(g.cell(row, col), want[static_cast<std::size_t>(col)]) << when << ", row " << row;
        }
    };
    expectRows("as lines");
    const auto before = g.revision();
    g.setCell(2, 1, "e");
    EXPECT_GT(g.revision(), before);
    g.setRowCells(1, std::vector<std::string_view>{"A"});
    expected[2][1] = "e";
    expected[1][0] = "A";
    expectRows("two rows written");
    table.keepLines("other", byCommas);
    expectRows("other text kept");
    g.setCols(4);
    for (auto& row : expected)
        row.emplace_back();
    expectRows("a column more");
    g.setRows(3);
    g.setRows(5);
    expected[3] = expected[4] = {"", "", "", ""};
    expectRows("the last rows dropped");
    EXPECT_THROW(table.setRowLine(1, "not in the kept text"), std::invalid_argument);
    EXPECT_THROW(table.setRowLine(5, {}), std::out_of_range);
}

TEST(Grid, CellsOutsideTheGridAreRefused)
{
    Grid g;
    g.setRows(2);
    g.setCols(10);
    EXPECT_THROW(g.setCell(2, 0, "x"), std::out_of_range);
    EXPECT_THROW(g.cell(-1, 0), std::out_of_range);
    std::vector<std::string_view> cells;
    EXPECT_THROW(g.cells().rowCells(2, cells), std::out_of_range);
    EXPECT_THROW(g.setColWidth(10, 100), std::out_of_range);
}

TEST(Grid, EveryWriteChangesTheRevision)
{
    Grid g;
    g.setRows(2);
    g.setCols(2);
    const auto before = g.revision();
    g.setCell(1, 0, "a");
    EXPECT_GT(g.revision(), before);
}

// A grid that shows a table keeps no cells of its own: what is written
// through either is what both read, and a write to the table alone still
// tells the view to redraw.
TEST(Grid, AGridShowingATableReadsAndWritesItsCells)
{
    CellTable rows;
    Grid g;
    g.setRows(3);
    g.setCols(2);
    g.setCell(1, 0, "own");
    g.show(rows);
    EXPECT_EQ(g.rows(), 0) << "the grid's own cells are no longer shown";
    g.setRows(4);
    g.setCols(3);
    EXPECT_EQ(rows.rows(), 4);
    EXPECT_EQ(rows.cols(), 3);
    g.setRow(2);
    g.setCol(1);
    g.setText("93.3");
    g.setCellFontBold(true);
    EXPECT_EQ(rows.cell(2, 1), "93.3");
    EXPECT_TRUE(rows.bold(2, 1));
    const auto before = g.revision();
    rows.setCell(3, 2, "60");
    EXPECT_EQ(g.cell(3, 2), "60");
    EXPECT_NE(g.revision(), before);
    EXPECT_EQ(g.colWidth(2), 960) << "the widths stay the control's";
}

TEST(StatusBar, PanelsAreNumberedFromOne)
{
    StatusBar bar;
    bar.setText(1, "Current Status");
    bar.setText(6, "OrderOcc: 4");
    EXPECT_EQ(bar.text(1), "Current Status");
    EXPECT_EQ(bar.text(6), "OrderOcc: 4");
    EXPECT_THROW(bar.setText(0, "x"), std::out_of_range);
    EXPECT_THROW(bar.setText(7, "x"), std::out_of_range);
}

} // namespace
} // namespace morvane

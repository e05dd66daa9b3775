#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Rows of plain-text cells, numbered from 0, each cell plain or bold: the
// data a table shows, apart from the control that shows it.
class CellTable {
public:
    void setRows(int rows); // keeps the cells that still fit
    void setCols(int cols);
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    std::string cell(int row, int col) const;
    // Every cell of the row at once, as views into the table that hold
    // until it next changes: for readers that look at each cell of many rows.
    void rowCells(int row, std::vector<std::string_view>& cells) const;
    void setCell(int row, int col, std::string text);
    // The first cells.size() cells of the row at once, for loaders.
    void setRowCells(int row, std::span<const std::string_view> cells);

    // Cuts a line of kept text into the first cells.size() cells of its
    // row; the views point into the line. The cells come to it empty.
    using LineCutter = std::function<void(std::string_view line, std::span<std::string_view> cells)>;
    // Keeps a loader's text whole, to hand its lines to setRowLine: such a
    // row costs no more than its slice, and is cut into cells only when one
    // of its cells is read. Rows still holding lines of text kept before
    // keep their cells. Gives the kept text.
    std::string_view keepLines(std::string text, LineCutter cut);
    // The row becomes a line of the kept text (a view into it).
    void setRowLine(int row, std::string_view line);

    bool bold(int row, int col) const;
    void setBold(int row, int col, bool bold);

    // Changes with every write, so a view can tell whether to redraw.
    std::uint64_t revision() const { return revision_; }

private:
    void check(int row, int col) const;
    std::size_t at(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    // Every row written packed (see cell_table.cpp) into one string, each
    // row a slice of it, or a slice of the kept lines: a cruise's whole log
    // fits in the table at little more than its own bytes, and loading it
    // allocates nothing per row.
    struct Slice {
        std::size_t at = 0;
        std::uint32_t size = 0; // a row holds less than 4 GB (RowSize)
        bool line = false;
    };
    bool rowEmpty(int row) const;
    std::string_view packedRow(int row) const;
    template <typename Cell> void cellsOf(int row, std::vector<Cell>& cells) const;
    std::vector<std::string> cellsOf(int row) const;
    template <typename Cell> void putRow(int row, std::span<const Cell> cells);
    void repack();
    std::string packed_;
    std::string lines_;
    LineCutter cut_;
    std::vector<Slice> rowSlices_;
    std::size_t unused_ = 0; // bytes of packed_ that no row holds any longer
    std::vector<bool> bold_;
    std::uint64_t revision_ = 0;
};

} // namespace morvane

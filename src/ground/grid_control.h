#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The table control of the windows: rows and columns numbered from 0, fixed
// header rows, a current cell addressed by Row and Col, plain-text cells.
class Grid {
public:
    void setRows(int rows); // keeps the cells that still fit
    void setCols(int cols);
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    void setFixedRows(int n) { fixedRows_ = n; }
    void setFixedCols(int n) { fixedCols_ = n; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    void setColWidth(int col, int twips);
    int colWidth(int col) const; // twips

    // The current cell.
    void setRow(int row) { row_ = row; }
    void setCol(int col) { col_ = col; }
    int row() const { return row_; }
    int col() const { return col_; }
    std::string text() const { return cell(row_, col_); }
    void setText(std::string text) { setCell(row_, col_, std::move(text)); }
    bool cellFontBold() const { return bold(row_, col_); }
    void setCellFontBold(bool bold);

    // The row the operator selected last by clicking.
    int rowSel() const { return rowSel_; }
    void setRowSel(int row) { rowSel_ = row; }

    // Direct cell access for readers that address many cells.
    std::string cell(int row, int col) const;
    // Every cell of the row at once, as views into the grid that hold until
    // it next changes: for readers that look at each cell of many rows.
    void rowCells(int row, std::vector<std::string_view>& cells) const;
    void setCell(int row, int col, std::string text);
    // The first cells.size() cells of the row at once, for loaders.
    void setRowCells(int row, std::span<const std::string_view> cells);
    // Room for this many bytes of cells, for a loader that knows how many
    // may come: the rows then never move while they do.
    void reserveCells(std::size_t bytes) { packed_.reserve(bytes); }
    bool bold(int row, int col) const;

    std::string toolTip;

    // Changes with every write, so a view can tell whether to redraw.
    std::uint64_t revision() const { return revision_; }

private:
    void check(int row, int col) const;
    std::size_t at(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    // Every row packed (see grid_control.cpp) into one string, each row a
    // slice of it: a cruise's whole log fits in the grid at little more than
    // its own bytes, and loading it allocates nothing per row.
    struct Slice {
        std::size_t at = 0;
        std::size_t size = 0;
    };
    std::string_view packedRow(int row) const;
    template <typename Cell> void putRow(int row, std::span<const Cell> cells);
    void repack();
    std::string packed_;
    std::vector<Slice> rowSlices_;
    std::size_t unused_ = 0; // bytes of packed_ that no row holds any longer
    std::vector<bool> bold_;
    std::vector<int> colWidths_;
    std::uint64_t revision_ = 0;
};

} // namespace morvane

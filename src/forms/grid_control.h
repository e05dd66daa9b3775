#pragma once

#include "ground/cell_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The table control of the windows: rows and columns numbered from 0, fixed
// header rows, a current cell addressed by Row and Col, plain-text cells.
// The cells are its own, or those of a table a subsystem keeps and the
// control only shows (see show).
class Grid {
public:
    void setRows(int rows) { cells().setRows(rows); } // keeps the cells that still fit
    void setCols(int cols);
    int rows() const { return cells().rows(); }
    int cols() const { return cells().cols(); }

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
    void setCellFontBold(bool bold) { cells().setBold(row_, col_, bold); }

    // The row the operator selected last by clicking.
    int rowSel() const { return rowSel_; }
    void setRowSel(int row) { rowSel_ = row; }

    // Direct cell access for readers that address many cells.
    std::string cell(int row, int col) const { return cells().cell(row, col); }
    void setCell(int row, int col, std::string text) { cells().setCell(row, col, std::move(text)); }
    // The first cells.size() cells of the row at once, for loaders.
    void setRowCells(int row, std::span<const std::string_view> cells) { this->cells().setRowCells(row, cells); }
    bool bold(int row, int col) const { return cells().bold(row, col); }

    // From now on the control shows the table's cells, not its own: the
    // table must outlive the control.
    void show(CellTable& table)
    {
        shown_ = &table;
        ++revision_;
    }
    const CellTable& cells() const { return shown_ ? *shown_ : own_; }
    CellTable& cells() { return shown_ ? *shown_ : own_; }

    std::string toolTip;

    // Changes with every write, to the cells or to the control, so a view
    // can tell whether to redraw.
    std::uint64_t revision() const { return revision_ + cells().revision(); }

private:
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    CellTable own_;
    CellTable* shown_ = nullptr;
    std::vector<int> colWidths_;
    std::uint64_t revision_ = 0;
};

} // namespace morvane

#pragma once

#include <cstdint>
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
    // Room for this many bytes of cells, for a loader that knows how many
    // may come: the rows then never move while they do.
    void reserveCells(std::size_t bytes) { packed_.reserve(bytes); }

    bool bold(int row, int col) const;
    void setBold(int row, int col, bool bold);

    // Changes with every write, so a view can tell whether to redraw.
    std::uint64_t revision() const { return revision_; }

private:
    void check(int row, int col) const;
    std::size_t at(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    // Every row packed (see cell_table.cpp) into one string, each row a
    // slice of it: a cruise's whole log fits in the table at little more
    // than its own bytes, and loading it allocates nothing per row.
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
    std::uint64_t revision_ = 0;
};

} // namespace morvane

#include "ground/cell_table.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace morvane {

namespace {

// A row is packed as each cell's length in 7-bit groups (the high bit set
// while more follow), then its bytes. A row of empty cells takes no bytes,
// so the rows past the last event cost no more than their slice.
char* PutLength(char* out, std::size_t length)
{
    do {
        const auto group = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        *out++ = static_cast<char>(length ? group | 0x80 : group);
    } while (length);
    return out;
}

std::size_t LengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >>= 7)
        ++bytes;
    return bytes;
}

std::size_t TakeLength(std::string_view packed, std::size_t& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto group = static_cast<unsigned char>(packed[at++]);
        length |= static_cast<std::size_t>(group & 0x7F) << shift;
        if (!(group & 0x80))
            return length;
    }
}

// The cells of a packed row into cells, as strings or as views into it;
// those past its last are empty.
template <typename Cell> void UnpackInto(std::string_view packed, std::vector<Cell>& cells)
{
    std::size_t at = 0;
    for (auto& cell : cells) {
        if (at >= packed.size())
            break;
        const std::size_t length = TakeLength(packed, at);
        cell = Cell(packed.substr(at, length));
        at += length;
    }
}

// Views or strings alike.
template <typename Cell> std::size_t PackedSize(std::span<const Cell> cells)
{
    std::size_t size = 0;
    for (const auto& cell : cells)
        size += LengthBytes(cell.size()) + cell.size();
    return size == cells.size() ? 0 : size;
}

template <typename Cell> void Pack(std::span<const Cell> cells, char* out)
{
    for (const auto& cell : cells)
        out = std::copy(cell.begin(), cell.end(), PutLength(out, cell.size()));
}

// A row's bytes as its slice keeps them.
std::uint32_t RowSize(std::size_t bytes)
{
    if (bytes > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a grid row cannot hold 4 GB");
    return static_cast<std::uint32_t>(bytes);
}

} // namespace

void CellTable::check(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw std::out_of_range("grid cell " + std::to_string(row) + "," + std::to_string(col) +
                                " is outside the grid");
}

std::size_t CellTable::at(int row, int col) const
{
    check(row, col);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

bool CellTable::rowEmpty(int row) const
{
    const Slice& slice = rowSlices_[static_cast<std::size_t>(row)];
    return !slice.line && slice.size == 0;
}

std::string_view CellTable::packedRow(int row) const
{
    const Slice slice = rowSlices_[static_cast<std::size_t>(row)];
    return std::string_view(packed_).substr(slice.at, slice.size);
}

// Every cell of the row, as strings or as views into the table.
template <typename Cell> void CellTable::cellsOf(int row, std::vector<Cell>& cells) const
{
    cells.assign(static_cast<std::size_t>(cols_), Cell());
    const Slice& slice = rowSlices_[static_cast<std::size_t>(row)];
    if (!slice.line) {
        UnpackInto(packedRow(row), cells);
    } else if constexpr (std::is_same_v<Cell, std::string_view>) {
        cut_(std::string_view(lines_).substr(slice.at, slice.size), cells);
    } else {
        std::vector<std::string_view> views;
        cellsOf(row, views);
        std::copy(views.begin(), views.end(), cells.begin());
    }
}

std::vector<std::string> CellTable::cellsOf(int row) const
{
    std::vector<std::string> cells;
    cellsOf(row, cells);
    return cells;
}

template <typename Cell> void CellTable::putRow(int row, std::span<const Cell> cells)
{
    Slice& slice = rowSlices_[static_cast<std::size_t>(row)];
    // A row that held a line is packed from nothing; the kept text stays.
    if (slice.line)
        slice = {};
    const std::size_t size = PackedSize(cells);
    if (size > slice.size) {
        // A row that grew moves to the end; the bytes it leaves are reused
        // when the rows are packed anew.
        unused_ += slice.size;
        slice = {packed_.size(), RowSize(size)};
        packed_.resize(packed_.size() + size);
    } else {
        unused_ += slice.size - size;
        slice.size = RowSize(size);
    }
    if (size > 0)
        Pack(cells, packed_.data() + slice.at);
    if (unused_ > packed_.size() / 2)
        repack();
}

void CellTable::repack()
{
    std::string packed;
    packed.reserve(packed_.size() - unused_);
    for (Slice& slice : rowSlices_) {
        if (slice.line)
            continue;
        const std::size_t at = packed.size();
        packed.append(packed_, slice.at, slice.size);
        slice.at = at;
    }
    packed_ = std::move(packed);
    unused_ = 0;
}

// Rows are added or dropped at the end, in the vector's own geometric steps,
// without touching the rows that stay.
void CellTable::setRows(int rows)
{
    if (rows < 0)
        throw std::out_of_range("a grid cannot have a negative size");
    for (std::size_t r = static_cast<std::size_t>(rows); r < rowSlices_.size(); ++r)
        if (!rowSlices_[r].line)
            unused_ += rowSlices_[r].size;
    rowSlices_.resize(static_cast<std::size_t>(rows));
    bold_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rows_ = rows;
    if (unused_ > packed_.size() / 2)
        repack();
    ++revision_;
}

void CellTable::setCols(int cols)
{
    if (cols < 0)
        throw std::out_of_range("a grid cannot have a negative size");
    std::vector<bool> bold(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
    for (int r = 0; r < rows_; ++r) {
        if (!rowEmpty(r)) {
            auto cells = cellsOf(r);
            cells.resize(static_cast<std::size_t>(cols));
            putRow(r, std::span<const std::string>(cells));
        }
        for (int c = 0; c < std::min(cols, cols_); ++c)
            bold[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                bold_[at(r, c)];
    }
    bold_ = std::move(bold);
    cols_ = cols;
    ++revision_;
}

void CellTable::setBold(int row, int col, bool bold)
{
    bold_[at(row, col)] = bold;
    ++revision_;
}

std::string CellTable::cell(int row, int col) const
{
    check(row, col);
    if (rowSlices_[static_cast<std::size_t>(row)].line) {
        std::vector<std::string_view> cells;
        cellsOf(row, cells);
        return std::string(cells[static_cast<std::size_t>(col)]);
    }
    const std::string_view packed = packedRow(row);
    std::size_t at = 0;
    for (int c = 0; at < packed.size(); ++c) {
        const std::size_t length = TakeLength(packed, at);
        if (c == col)
            return std::string(packed.substr(at, length));
        at += length;
    }
    return {};
}

void CellTable::rowCells(int row, std::vector<std::string_view>& cells) const
{
    if (cols_ > 0)
        check(row, 0);
    cellsOf(row, cells);
}

void CellTable::setCell(int row, int col, std::string text)
{
    check(row, col);
    auto cells = cellsOf(row);
    cells[static_cast<std::size_t>(col)] = std::move(text);
    putRow(row, std::span<const std::string>(cells));
    ++revision_;
}

void CellTable::setRowCells(int row, std::span<const std::string_view> cells)
{
    check(row, static_cast<int>(cells.size()) - 1);
    // A row still empty, or one given whole, keeps nothing of what it held:
    // the cells past the given ones are empty.
    if (rowEmpty(row) || static_cast<int>(cells.size()) == cols_) {
        putRow(row, cells);
    } else {
        auto all = cellsOf(row);
        std::copy(cells.begin(), cells.end(), all.begin());
        putRow(row, std::span<const std::string>(all));
    }
    ++revision_;
}

std::string_view CellTable::keepLines(std::string text, LineCutter cut)
{
    for (int r = 0; r < rows_; ++r)
        if (rowSlices_[static_cast<std::size_t>(r)].line) {
            const auto cells = cellsOf(r);
            putRow(r, std::span<const std::string>(cells));
        }
    lines_ = std::move(text);
    cut_ = std::move(cut);
    ++revision_;
    return lines_;
}

void CellTable::setRowLine(int row, std::string_view line)
{
    if (row < 0 || row >= rows_)
        throw std::out_of_range("grid row " + std::to_string(row) + " is outside the grid");
    const std::less_equal<const char*> notAfter;
    if (!cut_ || !notAfter(lines_.data(), line.data()) ||
        !notAfter(line.data() + line.size(), lines_.data() + lines_.size()))
        throw std::invalid_argument("a grid row's line must lie in the table's kept text");
    Slice& slice = rowSlices_[static_cast<std::size_t>(row)];
    if (!slice.line)
        unused_ += slice.size;
    slice = {static_cast<std::size_t>(line.data() - lines_.data()), RowSize(line.size()), true};
    ++revision_;
}

bool CellTable::bold(int row, int col) const { return bold_[at(row, col)]; }

} // namespace morvane

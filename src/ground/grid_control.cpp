/*
 * Keeps a table of text cells as one packed string for each row, with bold marks and column widths
 * in vectors beside them. Reading a cell walks its row's lengths up to the column, while setCell
 * unpacks the row, changes it and packs it again. The packed form does not hold the column count,
 * so a row is unpacked with the count it was packed for. Changes raise revision_ once they are
 * done.
 */
#include "ground/grid_control.h"

#include <algorithm>
#include <stdexcept>

namespace morvane {

namespace {

constexpr int kDefaultColWidth = 960; // twips

// A row is packed into one string: each cell's length in 7-bit groups (the
// high bit set while more follow), then its bytes. An empty string is a row
// of empty cells, so the rows past the last event cost no more than their
// string.
char* PutLength(char* out, std::size_t length)
{
    // Length 300 becomes 0xAC 0x02: the low seven bits, 44, with the high bit set, then 300 >> 7 =
    // 2. The test stands at the end of the loop so that length 0 still takes one byte.
    do {
        const auto group = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        *out++ = static_cast<char>(length ? group | 0x80 : group);
    } while (length);
    return out;
}

// Must count exactly the bytes PutLength writes, since Pack sizes its buffer by it: 1 up to length
// 127, 2 up to 16383.
std::size_t LengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >>= 7)
        ++bytes;
    return bytes;
}

std::size_t TakeLength(const std::string& packed, std::size_t& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto group = static_cast<unsigned char>(packed[at++]);
        length |= static_cast<std::size_t>(group & 0x7F) << shift;
        if (!(group & 0x80))
            return length;
    }
}

std::vector<std::string> Unpack(const std::string& packed, int cols)
{
    std::vector<std::string> cells(static_cast<std::size_t>(cols));
    std::size_t at = 0;
    for (auto& cell : cells) {
        if (at >= packed.size())
            break;
        const std::size_t length = TakeLength(packed, at);
        cell = packed.substr(at, length);
        at += length;
    }
    return cells;
}

// Views or strings alike.
template <typename Cell> std::string Pack(std::span<const Cell> cells)
{
    std::size_t size = 0;
    for (const auto& cell : cells)
        size += LengthBytes(cell.size()) + cell.size();
    // Each cell adds at least its one length byte, so the sum equals the number of cells only when
    // all are empty: three empty cells give 3, but with "a" in one of them 4.
    if (size == cells.size())
        return {};
    std::string packed(size, '\0');
    char* out = packed.data();
    for (const auto& cell : cells)
        out = std::copy(cell.begin(), cell.end(), PutLength(out, cell.size()));
    return packed;
}

std::string Pack(const std::vector<std::string>& cells) { return Pack(std::span<const std::string>(cells)); }

} // namespace

void Grid::check(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw std::out_of_range("grid cell " + std::to_string(row) + "," + std::to_string(col) + " is outside the grid");
}

std::size_t Grid::at(int row, int col) const
{
    check(row, col);
    // Row by row: with 5 columns, row 2 and column 3 give 2 * 5 + 3 = 13.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

// Rows are added or dropped at the end, in the vector's own geometric steps,
// without touching the rows that stay.
void Grid::setRows(int rows)
{
    if (rows < 0)
        throw std::out_of_range("a grid cannot have a negative size");
    cells_.resize(static_cast<std::size_t>(rows));
    // cols_ stays the same here, so the marks of the remaining rows keep their places and a plain
    // resize is enough.
    bold_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rows_ = rows;
    ++revision_;
}

void Grid::setCols(int cols)
{
    if (cols < 0)
        throw std::out_of_range("a grid cannot have a negative size");
    // A new column count shifts the marks of every row after the first, so they are copied into a
    // new vector. cols_ must keep the old count until the loop is done, because Unpack and at()
    // still read by it.
    std::vector<bool> bold(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
    for (int r = 0; r < rows_; ++r) {
        auto& packed = cells_[static_cast<std::size_t>(r)];
        if (!packed.empty()) {
            auto cells = Unpack(packed, cols_);
            cells.resize(static_cast<std::size_t>(cols));
            packed = Pack(cells);
        }
        for (int c = 0; c < std::min(cols, cols_); ++c)
            bold[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                bold_[at(r, c)];
    }
    bold_ = std::move(bold);
    cols_ = cols;
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    ++revision_;
}

void Grid::setColWidth(int col, int twips)
{
    // A negative column turns into a huge unsigned index, so at() throws for it as it does for one
    // past the end.
    colWidths_.at(static_cast<std::size_t>(col)) = twips;
    ++revision_;
}

int Grid::colWidth(int col) const { return colWidths_.at(static_cast<std::size_t>(col)); }

void Grid::setCellFontBold(bool bold)
{
    bold_[at(row_, col_)] = bold;
    ++revision_;
}

std::string Grid::cell(int row, int col) const
{
    check(row, col);
    const std::string& packed = cells_[static_cast<std::size_t>(row)];
    std::size_t at = 0;
    for (int c = 0; at < packed.size(); ++c) {
        const std::size_t length = TakeLength(packed, at);
        if (c == col)
            return packed.substr(at, length);
        at += length;
    }
    return {};
}

void Grid::setCell(int row, int col, std::string text)
{
    check(row, col);
    std::string& packed = cells_[static_cast<std::size_t>(row)];
    auto cells = Unpack(packed, cols_);
    cells[static_cast<std::size_t>(col)] = std::move(text);
    packed = Pack(cells);
    ++revision_;
}

void Grid::setRowCells(int row, std::span<const std::string_view> cells)
{
    // Checking the last column to be written covers the whole span; an empty span gives column -1
    // and throws.
    check(row, static_cast<int>(cells.size()) - 1);
    std::string& packed = cells_[static_cast<std::size_t>(row)];
    // A row still empty, or one given whole, keeps nothing of what it held:
    // the cells past the given ones are empty.
    if (packed.empty() || static_cast<int>(cells.size()) == cols_) {
        packed = Pack(cells);
    } else {
        auto all = Unpack(packed, cols_);
        std::copy(cells.begin(), cells.end(), all.begin());
        packed = Pack(all);
    }
    ++revision_;
}

bool Grid::bold(int row, int col) const { return bold_[at(row, col)]; }

} // namespace morvane

#include "ground/grid_control.h"

#include <stdexcept>

namespace morvane {

namespace {
const std::string kEmpty;
constexpr int kDefaultColWidth = 960; // twips
} // namespace

std::size_t Grid::at(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw std::out_of_range("grid cell " + std::to_string(row) + "," + std::to_string(col) + " is outside the grid");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

void Grid::reshape(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::out_of_range("a grid cannot have a negative size");
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    std::vector<bool> bold(cells.size());
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const std::size_t to = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
            cells[to] = std::move(cells_[at(r, c)]);
            bold[to] = bold_[at(r, c)];
        }
    }
    cells_ = std::move(cells);
    bold_ = std::move(bold);
    rows_ = rows;
    cols_ = cols;
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    ++revision_;
}

void Grid::setRows(int rows) { reshape(rows, cols_); }
void Grid::setCols(int cols) { reshape(rows_, cols); }

void Grid::setColWidth(int col, int twips)
{
    colWidths_.at(static_cast<std::size_t>(col)) = twips;
    ++revision_;
}

int Grid::colWidth(int col) const { return colWidths_.at(static_cast<std::size_t>(col)); }

void Grid::setCellFontBold(bool bold)
{
    bold_[at(row_, col_)] = bold;
    ++revision_;
}

const std::string& Grid::cell(int row, int col) const { return cells_[at(row, col)]; }

void Grid::setCell(int row, int col, std::string text)
{
    cells_[at(row, col)] = std::move(text);
    ++revision_;
}

bool Grid::bold(int row, int col) const { return bold_[at(row, col)]; }

} // namespace morvane

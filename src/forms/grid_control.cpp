/*
 * Keeps column widths beside the cells and counts each change for redrawing.
 */
#include "forms/grid_control.h"

namespace morvane {

namespace {
constexpr int kDefaultColWidth = 960; // twips
} // namespace

void Grid::setCols(int cols)
{
    cells().setCols(cols);
    // Columns that remain keep their widths; only added ones get the default.
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    ++revision_;
}

void Grid::setColWidth(int col, int twips)
{
    colWidths_.at(static_cast<std::size_t>(col)) = twips;
    ++revision_;
}

int Grid::colWidth(int col) const { return colWidths_.at(static_cast<std::size_t>(col)); }

} // namespace morvane

/*
 * Gives the displayed event log spare rows on demand and finds an event's row by scanning its
 * first column from the top.
 */
#include "review/event_log_rows.h"

#include "ground/text.h"

#include <string_view>
#include <vector>

namespace morvane {

namespace {
// Rows added at a time once the grid is full.
constexpr int kGrowth = 1000;
} // namespace

void EnsureEventLogRow(Review& review, int row)
{
    // Row numbers start at 0, so a row equal to rows() is already past the end.
    if (row >= review.rows.rows())
        review.rows.setRows(row + kGrowth);
}

std::optional<int> RowOfEvent(const Review& review, std::string_view eventNumber)
{
    if (eventNumber.empty())
        return std::nullopt;
    std::vector<std::string_view> cells;
    for (int row = kFirstEventRow; row < review.rows.rows(); ++row) {
        review.rows.rowCells(row, cells);
        if (!cells.empty() && Trim(cells[0]) == eventNumber)
            return row;
    }
    return std::nullopt;
}

} // namespace morvane

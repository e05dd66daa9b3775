/*
 * Copies a displayed row's cells into EditRowCells and a local array, from which the event is
 * built for the entry fields.
 */
#include "review/edit_row.h"

#include "ground/event_table.h"

namespace morvane {

Event EditedRowEvent(Review& review, int row)
{
    auto& cells = review.EditRowCells;
    std::array<std::string, kGridColumnCount> shown;
    for (std::size_t col = 0; col < shown.size(); ++col)
        cells[col] = shown[col] = review.rows.cell(row, static_cast<int>(col));
    return EventOfGridCells(shown);
}

} // namespace morvane

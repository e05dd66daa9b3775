#include "review/event_log_rows.h"

namespace morvane {

namespace {
// Rows added at a time once the grid is full.
constexpr int kGrowth = 1000;
} // namespace

void EnsureEventLogRow(App& app, int row)
{
    Grid& grid = app.frmActivity.EventLog;
    if (row >= grid.rows())
        grid.setRows(row + kGrowth);
}

} // namespace morvane

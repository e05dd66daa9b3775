/*
 * Builds a fresh desk for each call and passes it with app.recording to the overloads that take a
 * LogDesk, so neither function calls itself.
 */
#include "flows/order_occupied_shown.h"

#include "flows/log_desk_of.h"
#include "logging/order_occupied.h"

namespace morvane {

void LoadOrderOccupied(App& app)
{
    app.frmActivity.mnuOrderOccFile.caption = OrderOccupiedPath(app.config);
    LogDesk desk = DeskOf(app);
    LoadOrderOccupied(desk, app.recording);
}

void AdvanceOrderOccupied(App& app)
{
    LogDesk desk = DeskOf(app);
    AdvanceOrderOccupied(desk, app.recording);
}

} // namespace morvane

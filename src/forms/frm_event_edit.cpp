/*
 * Sets up the event list editor: a two-column grid on the left and three buttons stacked to its
 * right. Grid column widths are in twips, while the places of the grid and the buttons are in
 * pixels.
 */
#include "forms/frm_event_edit.h"

namespace morvane {

namespace {

constexpr int kMargin = 8;
constexpr int kGridWidth = 420;
constexpr int kGridHeight = 520;
constexpr int kButtonLeft = kMargin + kGridWidth + 10;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 40;

} // namespace

FrmEventEdit::FrmEventEdit()
{
    // One fixed header row leaves 30 rows for events. The columns must exist before their widths
    // are set, since setColWidth throws for an unknown column.
    EventList.setRows(31);
    EventList.setCols(2);
    EventList.setFixedRows(1);
    EventList.setFixedCols(0);
    EventList.setColWidth(0, 800);
    EventList.setColWidth(1, 5000);
    EventList.toolTip = "EventList; User-editable";
    EventListGeometry = {kMargin, kMargin, kGridWidth, kGridHeight};
    const char* captions[] = {"Update", "Save To New Event File", "Exit back to Logger"};
    for (int i = 0; i < 3; ++i)
        Command1[i] = MakeControl("Command1", i, ControlKind::CommandButton, captions[i],
                                  {kButtonLeft, kMargin + (kButtonHeight + 8) * i, kButtonWidth, kButtonHeight});
}

Geometry FrmEventEdit::clientArea() const
{
    return {0, 0, kButtonLeft + kButtonWidth + kMargin, kMargin + kGridHeight + kMargin};
}

} // namespace morvane

/*
 * Gives the event list editor its fixed layout when the form is constructed: a two-column grid and
 * three captioned buttons.
 */
#include "frm_event_edit.h"

namespace morvane {

FrmEventEdit::FrmEventEdit()
{
    // One row is the fixed header, which leaves 30 for events.
    EventList.setRows(31);
    EventList.setCols(2);
    EventList.setFixedRows(1);
    EventList.setFixedCols(0);
    EventList.setColWidth(0, 800);
    EventList.setColWidth(1, 5000);
    EventList.toolTip = "EventList; User-editable";
    const char* captions[] = {"Update", "Save To New Event File", "Exit back to Logger"};
    for (int i = 0; i < 3; ++i) {
        Command1[i].name = "Command1";
        Command1[i].index = i;
        Command1[i].kind = ControlKind::CommandButton;
        Command1[i].text = captions[i];
    }
}

} // namespace morvane

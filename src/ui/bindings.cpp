#include "bindings.h"

#include "event_numbering.h"
#include "events/comments.h"
#include "main_buttons.h"
#include "main_window.h"
#include "review/displayed_events_menu.h"
#include "review/edit_row.h"

namespace morvane::ui {

Bindings MainWindowBindings()
{
    return {
        {"frmActivity", ControlEvent::KeyDown, frmActivity_KeyDown},
        {"mnuExit", ControlEvent::Click, [](App& app, int) { mnuExit_Click(app); }},
        {"Command1", ControlEvent::Click, Command1_Click},
        {"Text1", ControlEvent::DblClick, Text1_DblClick},
        {"EventLog", ControlEvent::DblClick, [](App& app, int) { EventLog_DblClick(app); }},
        {"mnuLastEvent", ControlEvent::Click, [](App& app, int) { mnuLastEvent_Click(app); }},
        {"mnuCurrSta", ControlEvent::Click, [](App& app, int) { mnuCurrSta_Click(app); }},
        {"mnuLastSta", ControlEvent::Click, [](App& app, int) { mnuLastSta_Click(app); }},
        {"mnuAllEvents", ControlEvent::Click, [](App& app, int) { mnuAllEvents_Click(app); }},
        {"txtComments", ControlEvent::Change,
         [](App& app, int) { SetCommentsText(app, app.frmActivity.txtComments.text); }},
    };
}

} // namespace morvane::ui

#include "bindings.h"

#include "events/comments.h"
#include "main_buttons.h"
#include "main_window.h"

namespace morvane::ui {

Bindings MainWindowBindings()
{
    return {
        {"frmActivity", ControlEvent::KeyDown, frmActivity_KeyDown},
        {"mnuExit", ControlEvent::Click, [](App& app, int) { mnuExit_Click(app); }},
        {"Command1", ControlEvent::Click, Command1_Click},
        {"txtComments", ControlEvent::Change,
         [](App& app, int) { SetCommentsText(app, app.frmActivity.txtComments.text); }},
    };
}

} // namespace morvane::ui

/*
 * Builds the table that ties a control's name and an event to the handler that opens a tool. Each
 * entry is a small lambda that passes on the App and drops the int argument, since these handlers
 * take none.
 */
#include "tool_bindings.h"

#include "tools/auto_fill.h"
#include "tools/edit_cfg.h"
#include "tools/event_list_editor.h"
#include "tools/file_editors.h"
#include "tools/help_pages.h"
#include "tools/print_log.h"

namespace morvane::ui {

Bindings ToolBindings()
{
    // The menu entries answer a click; frmSelectEvent alone answers a double click.
    return {
        {"mnuEditCfg", ControlEvent::Click, [](App& app, int) { mnuEditCfg_Click(app); }},
        {"mnuAuto", ControlEvent::Click, [](App& app, int) { mnuAuto_Click(app); }},
        {"mnuMakeEvFile", ControlEvent::Click, [](App& app, int) { mnuMakeEvFile_Click(app); }},
        {"mnuLineFileEdit", ControlEvent::Click, [](App& app, int) { mnuLineFileEdit_Click(app); }},
        {"mnuComments", ControlEvent::Click, [](App& app, int) { mnuComments_Click(app); }},
        {"mnuNetwork", ControlEvent::Click, [](App& app, int) { mnuNetwork_Click(app); }},
        {"mnuPrintLog", ControlEvent::Click, [](App& app, int) { mnuPrintLog_Click(app); }},
        {"frmSelectEvent", ControlEvent::DblClick, [](App& app, int) { frmSelectEvent_DblClick(app); }},
    };
}

} // namespace morvane::ui

/*
 * Builds the table that ties the main window's control names and events to the handlers in the
 * flows and tools code. Each entry holds a callable taking the App and an int, so the holder of
 * the table can call every handler in the same way. Handlers that take the int themselves are
 * entered directly; the others are wrapped in small lambdas that drop it. The table keeps no App
 * of its own: a handler works on the one passed with the call. A fresh table is built at each call
 * of the function.
 */
#include "ui/bindings.h"

#include "flows/event_number_box.h"
#include "flows/manual_selection.h"
#include "flows/line_sta_modes.h"
#include "flows/waiting_events.h"
#include "flows/line_sta_pickers.h"
#include "flows/station_list_window.h"
#include "flows/line_sta_menus.h"
#include "flows/clock_boxes.h"
#include "flows/position_poll.h"
#include "flows/gps_window.h"
#include "flows/activity_stages.h"
#include "flows/comment_box.h"
#include "flows/event_list_menus.h"
#include "flows/initials.h"
#include "flows/picker_clicks.h"
#include "flows/main_buttons.h"
#include "flows/main_window.h"
#include "flows/displayed_events_menu.h"
#include "flows/row_correction.h"
#include "flows/search_boxes.h"
#include "flows/export_menu.h"
#include "flows/cruise_map.h"
#include "flows/auto_fill.h"
#include "tools/edit_cfg.h"
#include "tools/event_list_editor.h"
#include "tools/file_editors.h"
#include "tools/help_pages.h"
#include "tools/print_log.h"

namespace morvane::ui {

// A name alone does not identify an entry, as one name may stand here for several events: Combo4
// has Change and Click, and Option3, Option4 and Option5 each have Click and DblClick. No pair of
// name and event occurs twice. The names are plain strings, so a misspelt one still compiles; keep
// them equal to the names of the controls. The five txtFind boxes share SearchBox_Change, which
// receives only the App and so is not told which of them changed.
Bindings MainWindowBindings()
{
    // The txtComments entry passes on the control's text, so that text must be current before the
    // handler is called; ForwardOperatorEvents sees to this by storing the typed text before it
    // reports Change. For a double click on an unselected option it reports Click at the first
    // release, DblClick at the second press and nothing at the last release, so Option3_Click runs
    // before Option3_DblClick. None of the lambdas captures anything, so a copy of the table
    // depends on no other object's lifetime.
    return {
        {"frmActivity", ControlEvent::KeyDown, frmActivity_KeyDown},
        {"mnuExit", ControlEvent::Click, [](App& app, int) { mnuExit_Click(app); }},
        {"Command1", ControlEvent::Click, Command1_Click},
        {"Text1", ControlEvent::DblClick, Text1_DblClick},
        {"Timer1", ControlEvent::Timer, [](App& app, int) { PollPosition(app); }},
        {"Timer2", ControlEvent::Timer, [](App& app, int) { Timer2_Timer(app); }},
        {"Combo3", ControlEvent::Click, [](App& app, int) { Combo3_Click(app); }},
        {"Combo4", ControlEvent::Change, [](App& app, int) { Combo4_Change(app); }},
        {"Combo4", ControlEvent::Click, [](App& app, int) { Combo4_Click(app); }},
        {"mnuStndLine", ControlEvent::Click, [](App& app, int) { mnuStndLine_Click(app); }},
        {"mnuCalcLine", ControlEvent::Click, [](App& app, int) { mnuCalcLine_Click(app); }},
        {"mnuSelectLine", ControlEvent::Click, [](App& app, int) { mnuSelectLine_Click(app); }},
        {"mnuStaList", ControlEvent::Click, [](App& app, int) { mnuStaList_Click(app); }},
        {"mnuJournal", ControlEvent::Click, [](App& app, int) { mnuJournal_Click(app); }},
        {"mnuCruiseMap", ControlEvent::Click, [](App& app, int) { mnuCruiseMap_Click(app); }},
        {"mnuExportGeoJson", ControlEvent::Click, [](App& app, int) { mnuExportGeoJson_Click(app); }},
        {"mnuExportKml", ControlEvent::Click, [](App& app, int) { mnuExportKml_Click(app); }},
        {"mnuCruiseSummary", ControlEvent::Click, [](App& app, int) { mnuCruiseSummary_Click(app); }},
        {"txtFind", ControlEvent::Change, [](App& app, int) { SearchBox_Change(app); }},
        {"txtFindAct", ControlEvent::Change, [](App& app, int) { SearchBox_Change(app); }},
        {"txtFindSta", ControlEvent::Change, [](App& app, int) { SearchBox_Change(app); }},
        {"txtFindFrom", ControlEvent::Change, [](App& app, int) { SearchBox_Change(app); }},
        {"txtFindTo", ControlEvent::Change, [](App& app, int) { SearchBox_Change(app); }},
        {"cmdFindClear", ControlEvent::Click, [](App& app, int) { cmdFindClear_Click(app); }},
        {"mnuComSet", ControlEvent::Click, [](App& app, int) { mnuComSet_Click(app); }},
        {"mnuEditCfg", ControlEvent::Click, [](App& app, int) { mnuEditCfg_Click(app); }},
        {"mnuAuto", ControlEvent::Click, [](App& app, int) { mnuAuto_Click(app); }},
        {"mnuMakeEvFile", ControlEvent::Click, [](App& app, int) { mnuMakeEvFile_Click(app); }},
        {"mnuLineFileEdit", ControlEvent::Click, [](App& app, int) { mnuLineFileEdit_Click(app); }},
        {"mnuComments", ControlEvent::Click, [](App& app, int) { mnuComments_Click(app); }},
        {"mnuNetwork", ControlEvent::Click, [](App& app, int) { mnuNetwork_Click(app); }},
        {"mnuPrintLog", ControlEvent::Click, [](App& app, int) { mnuPrintLog_Click(app); }},
        {"frmSelectEvent", ControlEvent::DblClick, [](App& app, int) { frmSelectEvent_DblClick(app); }},
        {"Command2", ControlEvent::Click, Command2_Click},
        {"Option1", ControlEvent::Click, Option1_Click},
        {"Check1", ControlEvent::Click, Check1_Click},
        {"Combo1", ControlEvent::Click, [](App& app, int) { Combo1_Click(app); }},
        {"Option5", ControlEvent::Click, Option5_Click},
        {"Option5", ControlEvent::DblClick, Option5_DblClick},
        {"Option3", ControlEvent::Click, Option3_Click},
        {"Option3", ControlEvent::DblClick, Option3_DblClick},
        {"Option4", ControlEvent::Click, Option4_Click},
        {"Option4", ControlEvent::DblClick, Option4_DblClick},
        {"cmdInitials", ControlEvent::Click, cmdInitials_Click},
        {"mnuMulti", ControlEvent::Click, [](App& app, int) { mnuMulti_Click(app); }},
        {"mnuCruise", ControlEvent::Click, [](App& app, int) { mnuCruise_Click(app); }},
        {"mnuBridge", ControlEvent::Click, [](App& app, int) { mnuBridge_Click(app); }},
        {"mnuMMammals", ControlEvent::Click, [](App& app, int) { mnuMMammals_Click(app); }},
        {"mnuCUFES", ControlEvent::Click, [](App& app, int) { mnuCUFES_Click(app); }},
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

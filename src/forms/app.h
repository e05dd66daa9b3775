#pragma once

#include "ground/config.h"
#include "ground/events_state.h"
#include "forms/frm_what_act.h"
#include "forms/frm_activity.h"
#include "forms/frm_event_edit.h"
#include "forms/frm_sta_list.h"
#include "ground/survey_state.h"
#include "forms/frm_comm_check.h"
#include "ground/nav_state.h"
#include "ground/logging_state.h"
#include "platform/ports.h"
#include "ground/review_state.h"
#include "forms/frm_edit_cfg.h"
#include "forms/frm_map.h"
#include "ground/track_state.h"

#include <string>

namespace morvane {

// The whole run-time state of the logger, owned by the main window.
struct App {
    explicit App(Ports p) : ports(p) { frmActivity.EventLog.show(review.rows); }
    // The events grid shows this state's rows: a copy would show another's.
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Ports ports;
    FrmActivity frmActivity;
    FrmEventEdit frmEventEdit;
    FrmWhatAct frmWhatAct;
    FrmStaList frmStaList;
    FrmCommCheck frmCommCheck;
    FrmEditCFG frmEditCFG;
    FrmMap frmMap;
    ShipTrack track;
    Config config;
    Numbering numbering;
    Recording recording;
    SharedLocks locks;
    Nav nav;
    Survey survey;
    Events events;
    Review review;
    // Where the last export was saved: the next export's dialog opens there.
    std::string ExportFolder;

    // Set when a handler ends the program.
    bool ending = false;
    // Set when a handler asks for the main window to be loaded anew, with
    // every other window and the whole run-time state, as at a fresh start.
    bool restartRequested = false;
};

} // namespace morvane

#pragma once

#include "events/events_state.h"
#include "events/frm_what_act.h"
#include "frm_activity.h"
#include "frm_event_edit.h"
#include "grid/frm_sta_list.h"
#include "grid/survey_state.h"
#include "nav/frm_comm_check.h"
#include "nav/nav_state.h"
#include "numbering_state.h"
#include "platform/ports.h"
#include "review/review_state.h"
#include "tools/frm_edit_cfg.h"

#include <array>
#include <string>

namespace morvane {

// The configuration lines and the values derived from them at start-up.
struct Config {
    static constexpr int kSlots = 23; // slot n holds line n; 0 unused, 22 read only

    std::array<std::string, kSlots> Settings;

    std::string ProgramFolder = "C:\\Morvane\\";
    std::string DataDirectory;
    std::string NavDirectory;
    std::string EventListPath;
    std::string EventListName;
    std::string InitialsPath;
    std::string EventNumberPath;
    std::string LocalEventNumberPath;
    std::string PositionFilePath;
    std::string CommentOptionsPath;
    std::string NumberScheme;
    std::string CruisePrefix;
    long SamplingInterval = 0;
    bool NetworkMode = true;

    std::string ConfigurationPath() const { return ProgramFolder + "Morvane.cfg"; }
};

// The whole run-time state of the logger, owned by the main window.
struct App {
    explicit App(Ports p) : ports(p) {}

    Ports ports;
    FrmActivity frmActivity;
    FrmEventEdit frmEventEdit;
    FrmWhatAct frmWhatAct;
    FrmStaList frmStaList;
    FrmCommCheck frmCommCheck;
    FrmEditCFG frmEditCFG;
    Config config;
    Numbering numbering;
    Recording recording;
    Nav nav;
    Survey survey;
    Events events;
    Review review;

    // Set when a handler ends the program.
    bool ending = false;
    // Set when a handler asks for the main window to be loaded anew, with
    // every other window and the whole run-time state, as at a fresh start.
    bool restartRequested = false;
};

} // namespace morvane

#pragma once

#include "forms/controls.h"
#include "forms/grid_control.h"
#include "forms/search_bar.h"
#include "forms/status_bar.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane {

// The main window: its controls, menus and timers, by their control names.
struct FrmActivity {
    FrmActivity(); // the window's design state

    std::string Caption;
    bool visible = false;
    std::string designTitle; // the window's own title, after project and study
    int widthTwips = 0;
    int heightTwips = 0;
    // Set after a recording: the main button, the operator's next step,
    // takes the focus; the view does it and clears the flag.
    bool focusMainButton = false;

    // Cruise, PST date and time, Lat, Lon, event number, UTC.
    ControlArray<0, 7> Text1;
    Control Text2;              // the tick stamp of the position poll, hidden
    ControlArray<0, 11> Label1; // captions of the boxes above

    Control Combo1; // Event
    Control Combo2; // operator initials
    Control Combo3; // Line
    Control Combo4; // Sta

    ControlArray<0, 8> Command1; // Start/RECORD EVENT, Standby, Quit, Clear Last, stages
    ControlArray<1, 9> Command2; // activity buttons, 9 the ancillary picker
    ControlArray<0, 4> cmdInitials;

    Control txtComments;
    Control Frame5; // Station Type
    ControlArray<0, 3> Option5;
    Control Frame6; // Sea Conditions
    ControlArray<0, 3> Option3;
    Control Frame4; // Day/Night
    ControlArray<0, 2> Option4;

    Control frmSelectEvent;
    ControlArray<0, 30> Option1;
    Control frmSelectMulti;
    ControlArray<0, 27> Check1;

    Control frmTime; // PC Time Setting
    ControlArray<0, 3> optPST;
    Control Check2; // AutoAdd to Comments, hidden

    SearchBar search; // which rows of EventLog show
    Grid EventLog;
    Geometry EventLogGeometry;
    StatusBar StatusBar1;
    Timer Timer1; // position poll
    Timer Timer2; // clock of manual Line.Sta selection

    MenuItem mnuFile, mnuEventNum, mnuEventNumFile, mnuCurrPosMenu, mnuCurrPos, mnuOrderOcc, mnuOrderOccFile,
        mnuStaList, mnuCruiseMap, mnuExportGeoJson, mnuExportKml, mnuCruiseSummary, mnuComSet, mnuJournal, mnuNetwork,
        mnuExit;
    MenuItem mnuConfig, mnuAuto, mnuAutoIncrement, mnuhtml, mnuMulti, mnuSelEvents, mnuCruise, mnuBridge, mnuMMammals,
        mnuCUFES, PreLoad, mnuLastEvent, mnuCurrSta, mnuLastSta, mnuAllEvents, mnuLineSta, mnuStndLine, mnuCalcLine,
        mnuSelectLine, mnuEditCfg, mnuCEcfg, mnuMakeEvFile, mnuLineFileEdit, mnuComments;
    MenuItem mnuPrint, mnuPrintLog;

    // Every control, frames before the controls they hold.
    std::vector<Control*> controls();
    // Every menu, each after the menu that holds it.
    std::vector<MenuItem*> menus();
    Control* findControl(const std::string& objectName);
};

} // namespace morvane

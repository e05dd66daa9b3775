/*
 * Builds the main window as plain data: the constructor gives the controls, status panels, timers
 * and menu items their design names, texts, places and starting states. The lists from controls()
 * and menus() then hand out pointers to those same members, so a change made through a pointer is
 * a change to the form. Frames and menus are tied to what they hold by name alone, as strings.
 * Several controls share a place or start hidden, and the state set here decides which of them
 * shows first.
 */
#include "forms/frm_activity.h"

namespace morvane {

namespace {

// The parent is given by its name, and an empty parent puts the item on the menu bar. The string
// has to match the name of another item exactly, since nothing here checks it.
MenuItem Menu(std::string name, std::string caption, std::string parent, bool checked = false, bool checkable = false)
{
    MenuItem m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.parent = std::move(parent);
    m.checked = checked;
    // An item that starts checked is thereby checkable. Passing false and then true gives a toggle
    // that starts off, as for "Switch to CheckBox Mode".
    m.checkable = checkable || checked;
    return m;
}

// Captions stand at top 4 and are 16 high, so they end at 20, where the boxes begin.
constexpr int kBoxTop = 20;
constexpr int kBoxHeight = 24;

} // namespace

FrmActivity::FrmActivity()
{
    using K = ControlKind;
    designTitle = "Morvane: Pelorin Event Log w/ GPS v0.1";
    Caption = designTitle;
    // The window is sized in twips while the controls are placed in pixels. At 15 twips to the
    // pixel the width is 1009 pixels, which leaves a narrow margin beyond the rightmost controls,
    // whose edge is at 1000.
    widthTwips = 15135;
    heightTwips = 11500;

    // The navigation boxes along the top, each under its caption.
    struct Box {
        int text1;
        const char* caption;
        int left;
        int width;
        const char* toolTip;
    };
    // Listed from left to right, not by Text1 index. The gap between "Event #", which ends at 138,
    // and "PST Date", which starts at 276, is left for the Line and Sta pickers.
    const Box boxes[] = {
        {0, "Cruise", 8, 64, "Cruise (Study) of Morvane.cfg"},
        {5, "Event #", 78, 60, "Event Number: read in from Eventnumber.txt over network in auto-mode"},
        {1, "PST Date", 276, 92, "PST Computer Date (DD-MMM-YYYY)"},
        {2, "PST Time", 374, 70, "PST Computer Time (HH:MM:SS)"},
        {3, "Lat", 450, 80, "GPS or Selected Sta Latitude"},
        {4, "Lon", 536, 88, "GPS or Selected Sta Longitude"},
        {6, "UTC", 630, 140, "GPS Time or PST converted to UTC"},
    };
    // Labels are numbered in the order they are placed, so a label's index is not that of its box:
    // "Event #" is Label1(1) but belongs to Text1(5). The seven boxes use 0 to 6, which leaves 7
    // for "Line" and 8 for "Sta".
    int label = 0;
    for (const Box& b : boxes) {
        Text1[b.text1] =
            MakeControl("Text1", b.text1, K::TextBox, "", {b.left, kBoxTop, b.width, kBoxHeight}, b.toolTip);
        Text1[b.text1].accessibleName = b.caption;
        Label1[label] = MakeControl("Label1", label, K::Label, b.caption, {b.left, 4, b.width, 16});
        ++label;
    }
    Text1[5].text = "000";
    // Locked against typing only; the program still changes the text, as when waiting events take
    // their numbers.
    Text1[5].locked = true;
    Label1[label] = MakeControl("Label1", label, K::Label, "Line", {144, 4, 60, 16});
    ++label;
    Label1[label] = MakeControl("Label1", label, K::Label, "Sta", {210, 4, 60, 16});
    ++label;
    Combo3 = MakeControl("Combo3", -1, K::ComboBox, "", {144, kBoxTop, 60, kBoxHeight},
                         "Pelorin Line calculated by lat & lon to the nearest standard sta in auto-mode");
    Combo4 = MakeControl("Combo4", -1, K::ComboBox, "", {210, kBoxTop, 60, kBoxHeight},
                         "Pelorin Sta calculated by lat & lon to the nearest standard sta in auto-mode");
    Combo3.accessibleName = "Line";
    Combo4.accessibleName = "Sta";

    Label1[9] = MakeControl("Label1", 9, K::Label, "Event", {8, 50, 420, 16});
    Label1[10] = MakeControl("Label1", 10, K::Label, "Initials", {434, 50, 256, 16});
    Combo1 = MakeControl("Combo1", -1, K::ComboBox, "", {8, 66, 420, kBoxHeight},
                         "Event to log: pick, type or use the buttons");
    // Unlike the other three pickers this one accepts only its items, so initials cannot be typed
    // freely.
    Combo2 = MakeControl("Combo2", -1, K::DropDownList, "", {434, 66, 70, kBoxHeight}, "Operators Initials");
    Combo1.accessibleName = "Event";
    Combo2.accessibleName = "Initials";
    // Left to right the buttons carry the first, second, third and fourth initials.
    const int initialsOrder[] = {1, 0, 2, 3};
    const char* initialsTips[] = {"2nd set of initials from Watch.txt", "1st set of initials from Watch.txt",
                                  "3rd set of initials from Watch.txt", "4th set of initials from Watch.txt"};
    // The caption follows the slot while the index and the tip follow the order table. Slot 0 is
    // cmdInitials(1), captioned "W1" at left 510 with the tip for the 1st set; slot 1 is
    // cmdInitials(0), captioned "W2" at left 556 with the tip for the 2nd.
    for (int slot = 0; slot < 4; ++slot) {
        const int i = initialsOrder[slot];
        cmdInitials[i] = MakeControl("cmdInitials", i, K::CommandButton, "W" + std::to_string(slot + 1),
                                     {510 + 46 * slot, 66, 44, kBoxHeight}, initialsTips[i]);
    }
    Text2 = MakeControl("Text2", -1, K::TextBox, "Timer Activity", {700, 255, 70, kBoxHeight});
    // Stays hidden at the start, as its place lies within the column of stage buttons.
    Text2.visible = false;
    Text2.locked = true;
    Text2.accessibleName = "Time of the last position poll";

    // Activity buttons: six in a row, two above the stage buttons, the ancillary picture.
    const char* activityCaptions[] = {"CTD",   "SECCHI", "PRPOOS",      "PAIROVET",
                                      "MANTA", "BONGO",  "TOWED ARRAY", "SONOBUOY DEPLOYED"};
    const char* activityTips[] = {
        "BUTTONS.TXT ACTIVITY = CTD, DEPLOYED, AT DEPTH, or RECOVERED ADDED AUTOMATICALLY",
        "SECCHI: DEPLOYED & RECOVERED ADDED AUTOMATICALLY",
        "PRPOOS NET TOW: DEPLOYED & RECOVERED ADDED AUTOMATICALLY",
        "PAIROVET NET TOW: DEPLOYED & RECOVERED ADDED AUTOMATICALLY",
        "MANTA NET TOW: DEPLOYED & RECOVERED ADDED AUTOMATICALLY",
        "BONGO NET TOW: DEPLOYED & RECOVERED ADDED AUTOMATICALLY",
        "CLICK TO SELECT: TOWED ARRAY THEN SELECT DEPLOYED OR RECOVERED",
        "CLICK TO SELECT: SONOBUOY DEPLOYED TO LOG DATE/TIME/LAT/LON",
    };
    for (int k = 1; k <= 8; ++k) {
        // Button 3 comes to left 8 + 90 * 2 = 188 in the row. Buttons 7 and 8 stand in the
        // right-hand column at tops 100 and 149, and the same step of 49 brings the first stage
        // button to 198.
        const Geometry g =
            k <= 6 ? Geometry{8 + 90 * (k - 1), 100, 86, 90} : Geometry{660, 100 + 49 * (k - 7), 110, 45};
        Command2[k] = MakeControl("Command2", k, K::CommandButton, activityCaptions[k - 1], g, activityTips[k - 1]);
        Command2[k].bold = true;
        // The spoken name is built from the number and so does not depend on the caption.
        Command2[k].accessibleName = "Activity " + std::to_string(k);
    }
    Command2[9] =
        MakeControl("Command2", 9, K::PictureButton, "", {548, 100, 100, 90},
                    "CLICK TO SELECT ANCILLARY: UNDERWAY DATA SYSTEM OR SAMPLE COLLECTIONS,  MISC CRUISE EVENTS");
    // A picture button has no caption, so without this a screen reader would have nothing to call
    // it.
    Command2[9].accessibleName = "Ancillary activities";

    // The main command buttons.
    Command1[0] = MakeControl("Command1", 0, K::CommandButton, "Start", {780, 8, 220, 52}, "Start Event Data Display");
    Command1[0].bold = true;
    Command1[0].fontSize = 14;
    // Standby has exactly the same rectangle as Start and begins hidden. Whatever shows one of the
    // two has to hide the other, or they cover each other.
    Command1[1] = MakeControl("Command1", 1, K::CommandButton, "Standby", {780, 8, 220, 52},
                              "Pauses Nav Data Display until Resume is pressed");
    Command1[1].visible = false;
    Command1[2] = MakeControl("Command1", 2, K::CommandButton, "Quit", {780, 66, 106, 30},
                              "Exits the program and saves displayed data to the server");
    Command1[3] = MakeControl("Command1", 3, K::CommandButton, "Clear Last", {894, 66, 106, 30},
                              "Erases last event and rolls back event number");
    const char* stageCaptions[] = {"DEPLOYED", "AT DEPTH", "RECOVERED", "STATION ARRIVAL"};
    const char* stageTips[] = {"DEPLOYED STAGE; EVENT SHOULD AUTO-ADVANCE TO NEXT STAGE AUTOMATICALLY",
                               "CTD ONLY EVENT", "RECOVERED, EVENT FIELD SHOULD BLANK AFTER SO SELECT NEXT EVENT",
                               "STATION ARRIVAL OR DEPARTURE; clicking will cycle back & forth"};
    // The stage texts are counted from 0 and the buttons from 4, hence i - 4. Button 7 takes
    // "STATION ARRIVAL" at top 198 + 49 * 3 = 345 and ends at 390, level with the foot of the
    // comments box.
    for (int i = 4; i <= 7; ++i) {
        Command1[i] = MakeControl("Command1", i, K::CommandButton, stageCaptions[i - 4],
                                  {660, 198 + 49 * (i - 4), 110, 45}, stageTips[i - 4]);
        Command1[i].bold = true;
    }

    // The comment option groups and the PC clock setting.
    auto group = [&](Control& frame, const char* name, const char* caption, int left, int width, const char* tip) {
        // All four frames share top 196 and height 98, so they end at 294, just above the comments
        // box at 300. The name given here is what the option buttons below repeat as their
        // container.
        frame = MakeControl(name, -1, K::Frame, caption, {left, 196, width, 98}, tip);
    };
    group(Frame5, "Frame5", "Station Type", 8, 130, "Pelorin Station type: standard, prodo or SCCOOS");
    group(Frame6, "Frame6", "Sea Conditions", 144, 130, "Sea conditions");
    group(Frame4, "Frame4", "Day/Night", 280, 100, "Day or Night");
    group(frmTime, "frmTime", "PC Time Setting", 386, 160,
          "Set this to whatever the computer time is running; PST will be adjusted if necessary");
    const char* stationTypes[] = {"Standard", "Prodo", "SCCOOS"};
    const char* seaStates[] = {"Calm", "Moderate", "Rough"};
    // Places are relative to the frame: the third option is at top 18 + 24 * 2 = 66 inside it,
    // which is 262 in the window. None of the station types or sea states starts selected, so the
    // window opens without a choice made for the operator.
    for (int k = 0; k < 3; ++k) {
        Option5[k] =
            MakeControl("Option5", k, K::OptionButton, stationTypes[k], {10, 18 + 24 * k, 112, 22}, "", "Frame5");
        Option3[k] = MakeControl("Option3", k, K::OptionButton, seaStates[k], {10, 18 + 24 * k, 112, 22}, "", "Frame6");
    }
    Option4[0] = MakeControl("Option4", 0, K::OptionButton, "Day", {10, 18, 82, 22}, "", "Frame4");
    Option4[1] = MakeControl("Option4", 1, K::OptionButton, "Night", {10, 42, 82, 22}, "", "Frame4");
    const char* clockCaptions[] = {"PC Time is PST", "PC TIme is PDT", "PC Time is UTC"};
    const char* clockTips[] = {"Uses PC Time for PST Event TIme", "SUbtracts 1hr from PC Time for PST Event Time",
                               "Subtracts 8hrs from PC time for PST event time"};
    for (int k = 0; k < 3; ++k)
        optPST[k] = MakeControl("optPST", k, K::OptionButton, clockCaptions[k], {10, 18 + 24 * k, 142, 22},
                                clockTips[k], "frmTime");
    // The clock setting, unlike the other three groups, starts with a choice: the PC clock is
    // taken to run on PST.
    optPST[0].value = true;
    Check2 = MakeControl("Check2", -1, K::CheckBox, "AutoAdd to Comments", {552, 200, 100, 22});
    // The value counts although the box is hidden: EventOfWindow reads it to decide whether the
    // UTC text goes into the comments of the logs.
    Check2.value = true;
    Check2.visible = false;

    // The starting text is the prefix that EventOfWindow looks for. Left as it is, it counts as a
    // comment with nothing typed; if the operator deletes the prefix, the text typed after it is
    // not carried into the event.
    txtComments =
        MakeControl("txtComments", -1, K::TextBox, "Comments: ", {8, 300, 646, 90},
                    "Enter any comments of interest; Options above will enter automatically when selected; Enter or "
                    "delete any info using keyboard/stylus");
    txtComments.multiLine = true;
    txtComments.accessibleName = "Comments";

    // The event pickers stand at the right; neither shows until the mode is switched.
    frmSelectEvent = MakeControl("frmSelectEvent", -1, K::Frame, " Events", {780, 108, 220, 608});
    frmSelectEvent.visible = false;
    // The last of the 30 rows starts at 22 + 19 * 29 = 573 and ends at 592, inside the frame's
    // height of 608. More rows or a larger step need a taller frame.
    for (int k = 0; k < 30; ++k) {
        Option1[k] = MakeControl("Option1", k, K::OptionButton, "", {8, 22 + 19 * k, 204, 19}, "", "frmSelectEvent");
        Option1[k].fontSize = 8;
    }
    // Takes the same rectangle as frmSelectEvent, so only one of the two frames can usefully show
    // at a time.
    frmSelectMulti = MakeControl("frmSelectMulti", -1, K::Frame, "Select All That Apply", {780, 108, 220, 608},
                                 "First Checked becomes Event, all others are Comments");
    frmSelectMulti.visible = false;
    // With fewer rows the step can be wider: the 27th starts at 22 + 21 * 26 = 568 and ends at
    // 589.
    for (int k = 0; k < 27; ++k) {
        Check1[k] = MakeControl("Check1", k, K::CheckBox, "", {8, 22 + 21 * k, 204, 21}, "", "frmSelectMulti");
        Check1[k].fontSize = 8;
    }

    // The grid ends at 424 + 292 = 716, level with the foot of the event pickers, and its right
    // edge of 770 matches that of the stage buttons.
    EventLogGeometry = {8, 424, 762, 292}; // below the search boxes

    // Panels are numbered from 1. The six widths add up to 1000, the right edge of the controls
    // above, so widening one calls for narrowing another. Panel 4 starts empty and is filled by
    // the functions for waiting events.
    StatusBar1.panel(1) = {"Current Status", "Current status", 330};
    StatusBar1.panel(2) = {"GPS status: ", "GPS time status", 150};
    StatusBar1.panel(3) = {"GPS status: ", "GPS sentence status", 150};
    // What waits for the shared drive is read whole: "Forwarding 250 of 1,000 events to the shared drive".
    StatusBar1.panel(4) = {"", "", 60, true};
    StatusBar1.panel(5) = {"ACTIVITY SELECTED: ", "Activity selected", 200};
    StatusBar1.panel(6) = {"OrderOcc:", "Order Occupied aka Proc#", 110};

    // Both timers are enabled from the start and run at 10 seconds.
    Timer1 = {"Timer1", true, 10000};
    Timer2 = {"Timer2", true, 10000};

    mnuFile = Menu("mnuFile", "File Settings", "");
    mnuEventNum = Menu("mnuEventNum", "EventNumber File", "mnuFile");
    // This item and the ones for the current position and OrderOcc files have no caption in the
    // design; each sits alone in its own submenu.
    mnuEventNumFile = Menu("mnuEventNumFile", "", "mnuEventNum");
    mnuCurrPosMenu = Menu("mnuCurrPosMenu", "Current Position File", "mnuFile");
    mnuCurrPos = Menu("mnuCurrPos", "", "mnuCurrPosMenu");
    mnuOrderOcc = Menu("mnuOrderOcc", "OrderOcc File", "mnuFile");
    mnuOrderOccFile = Menu("mnuOrderOccFile", "", "mnuOrderOcc");
    mnuStaList = Menu("mnuStaList", "Station List", "mnuFile");
    mnuCruiseMap = Menu("mnuCruiseMap", "Cruise Map", "mnuFile");
    mnuExportGeoJson = Menu("mnuExportGeoJson", "Export GeoJSON...", "mnuFile");
    mnuExportKml = Menu("mnuExportKml", "Export KML...", "mnuFile");
    mnuCruiseSummary = Menu("mnuCruiseSummary", "Cruise Summary...", "mnuFile");
    mnuComSet = Menu("mnuComSet", "Com Port Settings/Input Display", "mnuFile");
    mnuJournal = Menu("mnuJournal", "Events Waiting for the Shared Drive...", "mnuFile");
    mnuNetwork = Menu("mnuNetwork", "HTML Help", "mnuFile");
    mnuNetwork.shortcut = "F1";
    mnuExit = Menu("mnuExit", "Exit", "mnuFile");

    mnuConfig = Menu("mnuConfig", "Config ", "");
    mnuAuto = Menu("mnuAuto", "Auto Fill Data", "mnuConfig", true);
    mnuAutoIncrement = Menu("mnuAutoIncrement", "Auto Increment Event", "mnuConfig", true);
    mnuhtml = Menu("mnuhtml", "Generate html", "mnuConfig", true);
    mnuMulti = Menu("mnuMulti", "Switch to CheckBox Mode", "mnuConfig", false, true);
    mnuSelEvents = Menu("mnuSelEvents", "Select Different Events", "mnuConfig");
    mnuCruise = Menu("mnuCruise", "Cruise", "mnuSelEvents");
    mnuBridge = Menu("mnuBridge", "Bridge/AftControl", "mnuSelEvents");
    mnuMMammals = Menu("mnuMMammals", "Marine Mammals", "mnuSelEvents");
    mnuCUFES = Menu("mnuCUFES", "CUFES", "mnuSelEvents");
    PreLoad = Menu("PreLoad", "Displayed Events", "mnuConfig");
    // The four items under PreLoad are alternatives, and only this one starts checked. Nothing in
    // the items themselves makes them exclusive, so a handler that checks one must uncheck the
    // others.
    mnuLastEvent = Menu("mnuLastEvent", "Last Event Only", "PreLoad", true);
    mnuCurrSta = Menu("mnuCurrSta", "Current Sta Events", "PreLoad", false, true);
    mnuLastSta = Menu("mnuLastSta", "Last Station Events", "PreLoad", false, true);
    mnuAllEvents = Menu("mnuAllEvents", "All Events (last 1000 or less)", "PreLoad", false, true);
    mnuLineSta = Menu("mnuLineSta", "Line.Sta Setting", "mnuConfig");
    // The Line.Sta settings are alternatives in the same way, starting with the nearest standard
    // station.
    mnuStndLine = Menu("mnuStndLine", "Use nearest Standard Line.Sta", "mnuLineSta", true);
    mnuCalcLine = Menu("mnuCalcLine", "Use calculated Line.Sta", "mnuLineSta", false, true);
    mnuSelectLine = Menu("mnuSelectLine", "Use selected Line.Sta", "mnuLineSta", false, true);
    mnuEditCfg = Menu("mnuEditCfg", "Edit Morvane.cfg", "mnuConfig");
    mnuCEcfg = Menu("mnuCEcfg", "Create/Edit Cfg Files", "mnuConfig");
    mnuMakeEvFile = Menu("mnuMakeEvFile", "Create/Edit Events File", "mnuCEcfg");
    mnuLineFileEdit = Menu("mnuLineFileEdit", "Edit Line or Sta Files", "mnuCEcfg");
    mnuComments = Menu("mnuComments", "Edit Comment Boxes", "mnuCEcfg");

    mnuPrint = Menu("mnuPrint", "Print", "");
    mnuPrintLog = Menu("mnuPrintLog", "Print Log", "mnuPrint");
}

// The pointers lead to members of this form, so they hold only as long as the form itself stays in
// place.
std::vector<Control*> FrmActivity::controls()
{
    std::vector<Control*> all;
    auto add = [&all](auto& array) {
        for (Control& c : array)
            all.push_back(&c);
    };
    // Frames come first so that a reader going through the list meets each container before the
    // controls that name it.
    for (Control* frame : {&Frame5, &Frame6, &Frame4, &frmTime, &frmSelectEvent, &frmSelectMulti})
        all.push_back(frame);
    add(Label1);
    add(Text1);
    all.push_back(&Text2);
    for (Control* combo : {&Combo1, &Combo2, &Combo3, &Combo4})
        all.push_back(combo);
    add(cmdInitials);
    add(Command2);
    add(Command1);
    add(Option5);
    add(Option3);
    add(Option4);
    add(optPST);
    all.push_back(&Check2);
    all.push_back(&txtComments);
    // The search controls live in a member of their own and are not built in this constructor, but
    // they belong to the same window and so have to be listed too.
    add(search.lblFind);
    for (Control* box : {&search.txtFind, &search.txtFindAct, &search.txtFindSta, &search.txtFindFrom,
                         &search.txtFindTo, &search.cmdFindClear})
        all.push_back(box);
    add(Option1);
    add(Check1);
    return all;
}

// Every parent stands before its children, so the menu tree can be built in one pass. A new item
// has to be added here as well as in the constructor, or it will be missing from the list.
std::vector<MenuItem*> FrmActivity::menus()
{
    return {&mnuFile,          &mnuEventNum,   &mnuEventNumFile, &mnuCurrPosMenu,   &mnuCurrPos,    &mnuOrderOcc,
            &mnuOrderOccFile,  &mnuStaList,    &mnuCruiseMap,    &mnuExportGeoJson, &mnuExportKml,  &mnuCruiseSummary,
            &mnuComSet,        &mnuJournal,    &mnuNetwork,      &mnuExit,          &mnuConfig,     &mnuAuto,
            &mnuAutoIncrement, &mnuhtml,       &mnuMulti,        &mnuSelEvents,     &mnuCruise,     &mnuBridge,
            &mnuMMammals,      &mnuCUFES,      &PreLoad,         &mnuLastEvent,     &mnuCurrSta,    &mnuLastSta,
            &mnuAllEvents,     &mnuLineSta,    &mnuStndLine,     &mnuCalcLine,      &mnuSelectLine, &mnuEditCfg,
            &mnuCEcfg,         &mnuMakeEvFile, &mnuLineFileEdit, &mnuComments,      &mnuPrint,      &mnuPrintLog};
}

// Array members are found only with their index, as in "Text1(5)"; plain "Text1" matches nothing.
// An unknown name gives null, and so does that of a menu item or timer, since the search covers
// controls() alone. The list is built anew on each call.
Control* FrmActivity::findControl(const std::string& objectName)
{
    for (Control* c : controls())
        if (c->objectName() == objectName)
            return c;
    return nullptr;
}

} // namespace morvane

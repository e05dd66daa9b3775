#include "flows/event_list_menus.h"

#include "flows/event_list_loads.h"

namespace morvane {

namespace {

void LoadListFromMenu(App& app, const std::string& fileName)
{
    const std::string previous = app.config.EventListPath;
    app.config.EventListPath = app.config.ProgramFolder + fileName;
    // A list that could not be read is not in use: the path keeps naming
    // the list shown. A missing one keeps the new path.
    if (!LoadEventList(app, app.config.EventListPath, fileName))
        app.config.EventListPath = previous;
}

// What the mode switch changes, to put back when the list cannot be read.
struct PickerMode {
    bool checkBoxMode;
    bool menuChecked;
    bool optionsShown;
    bool checkBoxesShown;
};

PickerMode CurrentMode(App& app)
{
    const FrmActivity& w = app.frmActivity;
    return {app.events.CheckBoxMode, w.mnuMulti.checked, w.frmSelectEvent.visible, w.frmSelectMulti.visible};
}

void SetMode(App& app, const PickerMode& mode)
{
    FrmActivity& w = app.frmActivity;
    app.events.CheckBoxMode = mode.checkBoxMode;
    w.mnuMulti.checked = mode.menuChecked;
    w.frmSelectEvent.visible = mode.optionsShown;
    w.frmSelectMulti.visible = mode.checkBoxesShown;
}

} // namespace

void mnuCruise_Click(App& app) { LoadListFromMenu(app, "CruiseEvents.txt"); }
void mnuBridge_Click(App& app) { LoadListFromMenu(app, "BridgeEvents.txt"); }
void mnuMMammals_Click(App& app) { LoadListFromMenu(app, "MMammalEvents.txt"); }
void mnuCUFES_Click(App& app) { LoadListFromMenu(app, "CUFESEvents.txt"); }

void mnuMulti_Click(App& app)
{
    const PickerMode before = CurrentMode(app);
    const bool checkBoxes = !before.menuChecked;
    SetMode(app, {checkBoxes, checkBoxes, !checkBoxes, checkBoxes});
    const auto placed = LoadEventOptions(app, app.config.EventListPath);
    if (!placed) {
        // The new picker could not be filled: stay with the one that works.
        SetMode(app, before);
        return;
    }
    app.events.LastEventIndex = *placed - 1;
}

} // namespace morvane

#include "flows/event_list_loads.h"

#include "events/event_list.h"
#include "events/event_pickers.h"

#include <vector>

namespace morvane {

namespace {

// The controls of the picker in use: the option buttons, or the check
// boxes in check-box mode (never at start-up).
std::vector<Control*> PickerControls(App& app, bool atStartup)
{
    FrmActivity& w = app.frmActivity;
    std::vector<Control*> controls;
    if (!atStartup && app.events.CheckBoxMode) {
        for (Control& c : w.Check1)
            controls.push_back(&c);
    } else {
        for (Control& c : w.Option1)
            controls.push_back(&c);
    }
    return controls;
}

// Entry n goes to drop-down item n and picker control n. Blank lines take
// no position. Returns the number of entries placed.
int ShowEntries(App& app, const std::vector<std::string>& lines, bool atStartup)
{
    FrmActivity& w = app.frmActivity;
    const std::vector<Control*> picker = PickerControls(app, atStartup);
    const PickerEntries placed = PlaceEntries(lines, static_cast<int>(picker.size()));
    for (Control* c : picker)
        c->visible = false;
    w.Combo1.items = placed.entries;
    for (std::size_t n = 0; n < placed.entries.size(); ++n) {
        picker[n]->visible = true;
        picker[n]->text = placed.entries[n];
    }
    if (placed.full)
        app.ports.dialogs.show(Notice(PickerLimitMessage(atStartup, app.events.CheckBoxMode)));
    const int count = static_cast<int>(placed.entries.size());
    app.events.LastEventIndex = count - 1;
    return count;
}

void TitleEditor(App& app, const std::string& path) { app.frmEventEdit.Caption = path + "  Event List"; }

// The editor edits the list in use: entry k goes to row k + 1.
void FillEditorGrid(App& app, const std::string& path, const std::vector<std::string>& lines)
{
    Grid& grid = app.frmEventEdit.EventList;
    // Rows a longer list left behind would be written into this list when
    // the editor saves it.
    for (int row = 1; row < grid.rows(); ++row)
        grid.setCell(row, 1, "");
    int row = 1;
    for (const std::string& entry : EditorEntries(lines)) {
        if (row >= grid.rows())
            break;
        grid.setCell(row++, 1, entry);
    }
    TitleEditor(app, path);
}

void ShowFirstEntry(Control& combo) { combo.text = combo.items.empty() ? "" : combo.items.front(); }

// Sizes after a menu load: a long list gets a taller picker and a narrower
// events grid; the poll's time stamp moves below the picker or hides.
void LayOutEventPicker(App& app)
{
    FrmActivity& w = app.frmActivity;
    const int last = app.events.LastEventIndex;
    w.frmSelectEvent.geometry.width = 220;
    const bool tall = last > 11;
    w.frmSelectEvent.geometry.height = tall ? 520 : 286;
    w.EventLogGeometry.width = tall ? 688 : 812;
    w.Text2.visible = !(last > 27 || last == 11);
    if (w.Text2.visible)
        w.Text2.geometry.top = last > 10 ? 540 : 255;
}

std::optional<std::vector<std::string>> ReadList(App& app, const std::string& path)
{
    return ReadEventList(app.ports.files, app.ports.waits, app.ports.dialogs, path);
}

} // namespace

void LoadEventListAtStartup(App& app)
{
    const std::string& path = app.config.EventListPath;
    if (!app.ports.files.exists(path))
        app.ports.dialogs.show(UnableToFind(path));
    else {
        const std::vector<std::string> lines = ReadLines(app.ports.files, path);
        ShowEntries(app, lines, true);
        FillEditorGrid(app, path, lines);
    }
    ShowFirstEntry(app.frmActivity.Combo1);
}

bool LoadEventList(App& app, const std::string& path, const std::string& fileName, SaveQuestion question)
{
    FrmActivity& w = app.frmActivity;
    if (!app.ports.files.exists(path)) {
        // The editor keeps the entries shown, to be saved as this list.
        app.ports.dialogs.show(UnableToFind(path));
        TitleEditor(app, path);
    } else {
        const auto lines = ReadList(app, path);
        if (!lines)
            return false;
        ShowEntries(app, *lines, false);
        FillEditorGrid(app, path, *lines);
    }
    LayOutEventPicker(app);
    ShowFirstEntry(w.Combo1);
    app.config.EventListName = EventListName(fileName);
    w.frmSelectEvent.text = app.config.EventListName + " Events";
    w.frmSelectEvent.toolTip = "Events loaded from " + path + " (Double-click to edit)";
    if (question == SaveQuestion::Ask)
        AskToSaveEventList(app.config, app.ports.files, app.ports.dialogs, fileName);
    return true;
}

std::optional<int> LoadEventOptions(App& app, const std::string& path)
{
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return 0;
    }
    const auto lines = ReadList(app, path);
    if (!lines)
        return std::nullopt;
    const int placed = ShowEntries(app, *lines, false);
    FillEditorGrid(app, path, *lines);
    return placed;
}

} // namespace morvane

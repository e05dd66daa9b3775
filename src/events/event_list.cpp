#include "events/event_list.h"

#include "ground/configuration.h"
#include "ground/text.h"

#include <chrono>
#include <vector>

namespace morvane {

namespace {

enum class Load { Startup, Menu, ModeSwitch };

const char* const kStartupLimit =
    "You've reach the notation limit - combine events or use the comments for events above 30";
const char* const kOptionsLimit =
    "There is a maximum of 30 events options - combine events or use the comments for events above 30";
const char* const kCheckBoxesLimit =
    "There is a maximum of 26 events options - combine events or use the comments for events above 26";

// The controls of the picker in use: the option buttons, or the check
// boxes in check-box mode (never at start-up).
std::vector<Control*> PickerControls(App& app, Load load)
{
    FrmActivity& w = app.frmActivity;
    std::vector<Control*> controls;
    if (load != Load::Startup && app.events.CheckBoxMode) {
        for (Control& c : w.Check1)
            controls.push_back(&c);
    } else {
        for (Control& c : w.Option1)
            controls.push_back(&c);
    }
    return controls;
}

const char* LimitMessage(App& app, Load load)
{
    if (load == Load::Startup)
        return kStartupLimit;
    return app.events.CheckBoxMode ? kCheckBoxesLimit : kOptionsLimit;
}

// Entry n goes to drop-down item n and picker control n. Blank lines take
// no position. Returns the number of entries placed.
int PlaceEntries(App& app, const std::vector<std::string>& lines, Load load)
{
    FrmActivity& w = app.frmActivity;
    const std::vector<Control*> picker = PickerControls(app, load);
    for (Control* c : picker)
        c->visible = false;
    w.Combo1.items.clear();

    const int capacity = static_cast<int>(picker.size());
    int n = 0;
    for (const std::string& line : lines) {
        if (!Trim(line).empty()) {
            w.Combo1.items.push_back(line);
            picker[static_cast<std::size_t>(n)]->visible = true;
            picker[static_cast<std::size_t>(n)]->text = line;
            ++n;
        }
        if (n >= capacity) {
            app.ports.dialogs.show(Notice(LimitMessage(app, load)));
            break;
        }
    }
    app.events.LastEventIndex = n - 1;
    return n;
}

void TitleEditor(App& app, const std::string& path) { app.frmEventEdit.Caption = path + "  Event List"; }

// The editor edits the list in use: entry k goes to row k + 1, up to the 30
// entries a list holds, whatever the picker of the mode in force can show,
// so that a save after the switch to check boxes keeps entries 28 to 30.
void FillEditorGrid(App& app, const std::string& path, const std::vector<std::string>& lines)
{
    Grid& grid = app.frmEventEdit.EventList;
    // Rows a longer list left behind would be written into this list when
    // the editor saves it.
    for (int row = 1; row < grid.rows(); ++row)
        grid.setCell(row, 1, "");
    int row = 1;
    for (const std::string& line : lines) {
        if (row > kEventOptions || row >= grid.rows())
            break;
        if (!Trim(line).empty())
            grid.setCell(row++, 1, line);
    }
    TitleEditor(app, path);
}

// Reads a list for the menu or the mode switch: a failed read (the file in
// use, say) is tried again once after 1 second.
std::optional<std::vector<std::string>> ReadListWithRetry(App& app, const std::string& path)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return ReadLines(app.ports.files, path);
        } catch (const FileError&) {
            if (attempt == 2)
                break;
            app.ports.waits.wait(std::chrono::seconds(1));
        }
    }
    app.ports.dialogs.show({"Event list not read",
                            "Unable to read " + path + ". The events shown are kept; try again in a moment.",
                            Buttons::Ok, Icon::Exclamation});
    return std::nullopt;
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

void AskToSaveEventList(App& app, const std::string& fileName)
{
    const Answer answer =
        app.ports.dialogs.show({"Save change to cfg?", "Save to Morvane.cfg? Y/N", Buttons::YesNo, Icon::None});
    if (answer != Answer::Yes)
        return;
    app.config.Settings[5] = fileName;
    try {
        WriteConfiguration(app);
    } catch (const FileError&) {
        app.ports.dialogs.show({"Configuration not saved",
                                "Unable to write " + app.config.ConfigurationPath() + ". " + fileName +
                                    " stays in use until the program ends; the next start loads the list the file "
                                    "names.",
                                Buttons::Ok, Icon::Exclamation});
    }
}

} // namespace

void LoadEventListAtStartup(App& app)
{
    const std::string& path = app.config.EventListPath;
    if (!app.ports.files.exists(path))
        app.ports.dialogs.show(UnableToFind(path));
    else {
        const std::vector<std::string> lines = ReadLines(app.ports.files, path);
        PlaceEntries(app, lines, Load::Startup);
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
        const auto lines = ReadListWithRetry(app, path);
        if (!lines)
            return false;
        PlaceEntries(app, *lines, Load::Menu);
        FillEditorGrid(app, path, *lines);
    }
    LayOutEventPicker(app);
    ShowFirstEntry(w.Combo1);
    app.config.EventListName = ReplaceAll(Trim(fileName), "Events.txt", "");
    w.frmSelectEvent.text = app.config.EventListName + " Events";
    w.frmSelectEvent.toolTip = "Events loaded from " + path + " (Double-click to edit)";
    if (question == SaveQuestion::Ask)
        AskToSaveEventList(app, fileName);
    return true;
}

std::optional<int> LoadEventOptions(App& app, const std::string& path)
{
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return 0;
    }
    const auto lines = ReadListWithRetry(app, path);
    if (!lines)
        return std::nullopt;
    const int placed = PlaceEntries(app, *lines, Load::ModeSwitch);
    FillEditorGrid(app, path, *lines);
    return placed;
}

} // namespace morvane

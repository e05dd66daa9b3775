/*
 * Runs the event list editor: its grid is edited one key at a time, and its buttons save the list
 * or close the window. Both saving paths go through SaveList, which collects the events with
 * EditedEvents, writes the file and then loads it as the list in use. Saving to a new file also
 * offers to enter the file's name in the configuration. When a write fails the editor stays open
 * with its events.
 */
#include "tools/event_list_editor.h"

#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "flows/event_list_loads.h"
#include "tools/retried_write.h"
#include "ground/text.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr int kUpdate = 0;
constexpr int kSaveToNew = 1;
constexpr int kExit = 2;
constexpr int kEventColumn = 1;
// Rows of the grid beyond this one are not saved.
constexpr int kMaxEvents = 30;
constexpr int kEventFileLine = 5;

void Hide(App& app)
{
    app.frmEventEdit.visible = false;
    app.frmEventEdit.bringToFront = false;
}

// The path within the program folder ("BridgeEvents.txt"), or nothing for
// a file elsewhere, which configuration line 5 cannot name.
std::optional<std::string> NameInProgramFolder(const std::string& programFolder, const std::string& path)
{
    // The folder is compared without regard to letter case. With the folder "C:\Morvane\", the
    // path "c:\morvane\BridgeEvents.txt" gives "BridgeEvents.txt"; a path no longer than the
    // folder has no file name left.
    if (path.size() <= programFolder.size() || ToUpper(Left(path, programFolder.size())) != ToUpper(programFolder))
        return std::nullopt;
    std::string name = path.substr(programFolder.size());
    // A separator in the rest means a file in a subfolder, which counts as elsewhere.
    if (name.find_first_of("\\/") != std::string::npos)
        return std::nullopt;
    return name;
}

std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes the grid's list to the file, says so and makes it the list in use
// in the main window.
bool SaveList(App& app, const std::string& path)
{
    const std::vector<std::string> events = EditedEvents(app.frmEventEdit.EventList);
    if (!WriteWithRetries(
            app, [&] { app.ports.files.replace(path, JoinCrLf(events)); },
            "The event list was not saved; the events are still in the editor. Check the folder and the drive, "
            "then save again."))
        return false;
    app.ports.dialogs.show(Notice(path + " updated with " + std::to_string(events.size()) + " events."));
    // Reached only after the file was written, so a failed save leaves the former list in use.
    app.config.EventListPath = path;
    LoadEventList(app, path, FileNameOf(path), SaveQuestion::Skip);
    return true;
}

void Update(App& app)
{
    app.frmEventEdit.EventList.setCol(kEventColumn);
    // This refers to the setting itself, so SaveList assigns the same path back to it.
    const std::string& path = app.config.EventListPath;
    // Answering No skips the save and still closes the editor. Only a Yes whose save fails returns
    // early and keeps it open.
    if (app.ports.dialogs.show({"Update exisiting Event File?", "Overwrite existing events file " + path + "? Y/N",
                                Buttons::YesNo, Icon::None}) == Answer::Yes &&
        !SaveList(app, path))
        return;
    Hide(app);
}

// Line 5 names the new list, for the next start.
void OfferConfiguration(App& app, const std::string& path)
{
    const auto name = NameInProgramFolder(app.config.ProgramFolder, path);
    if (!name) {
        app.ports.dialogs.show(Notice(path + " is not in " + app.config.ProgramFolder +
                                      ", so Morvane.cfg cannot name it: the list is in use until the program ends. "
                                      "Save it in " +
                                      app.config.ProgramFolder + " to load it at every start."));
        return;
    }
    if (app.ports.dialogs.show({"Save change to cfg?", "Save to Morvane.cfg? Y/N", Buttons::YesNo, Icon::None}) !=
        Answer::Yes)
        return;
    // Set before the write, because WriteConfiguration is handed only app and no name.
    app.config.Settings[kEventFileLine] = *name;
    WriteWithRetries(
        app, [&] { WriteConfiguration(app); },
        "The new event list is in use, but Morvane.cfg still names the old one for the next start.");
}

void SaveToNew(App& app)
{
    app.ports.dialogs.show(Notice("Save the event file to C:\\Morvane\\xxxxxEvents.txt (xxxxx = eventlist type)"));
    const auto chosen = app.ports.dialogs.saveFileName({"C:\\Morvane", "", ""});
    // Cancelling the file dialog or failing to save leaves the editor open, and the configuration
    // is not offered.
    if (!chosen || !SaveList(app, *chosen))
        return;
    // The list is already saved and in use here, so the editor closes whatever is answered about
    // the configuration.
    OfferConfiguration(app, *chosen);
    Hide(app);
}

} // namespace

void ShowEventEditor(App& app)
{
    FrmEventEdit& editor = app.frmEventEdit;
    Grid& grid = editor.EventList;
    // Without a current cell below the headers the key handler would ignore all typing. A cell
    // chosen earlier is kept.
    if (grid.row() < grid.fixedRows()) {
        grid.setRow(grid.fixedRows());
        grid.setCol(kEventColumn);
    }
    if (editor.visible)
        editor.bringToFront = true;
    editor.visible = true;
}

void mnuMakeEvFile_Click(App& app) { ShowEventEditor(app); }

void frmSelectEvent_DblClick(App& app) { ShowEventEditor(app); }

void frmEventEdit_EventList_KeyPress(App& app, int keyAscii)
{
    Grid& grid = app.frmEventEdit.EventList;
    // Keeps typing out of the header rows.
    if (grid.row() < grid.fixedRows())
        return;
    std::string text = grid.text();
    // 127 is Delete, not a character: it would go into the list unseen.
    if (keyAscii >= 32 && keyAscii <= 126)
        text += ToUpper(std::string(1, static_cast<char>(keyAscii)));
    else if (keyAscii == kKeyBackspace && !text.empty())
        text.pop_back();
    else
        return;
    // Reached only when the text changed: "CT" with the key d becomes "CTD", and Backspace makes
    // it "CT" again. Other keys, and Backspace in an empty cell, have returned above.
    grid.setText(std::move(text));
}

void frmEventEdit_Command1_Click(App& app, int index)
{
    if (index == kUpdate)
        Update(app);
    else if (index == kSaveToNew)
        SaveToNew(app);
    else if (index == kExit)
        Hide(app);
}

std::vector<std::string> EditedEvents(const Grid& grid)
{
    std::vector<std::string> events;
    // The last row's index is rows() - 1, so a grid of 12 rows is read from 1 to 11 and a larger
    // one no further than 30.
    const int lastRow = std::min(kMaxEvents, grid.rows() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        std::string event = Trim(grid.cell(row, kEventColumn));
        // Skipping blank rows closes the gaps: events in rows 1 and 3 become the first and second
        // of the list.
        if (!event.empty())
            events.push_back(std::move(event));
    }
    return events;
}

} // namespace morvane

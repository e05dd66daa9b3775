#include "flows/startup.h"

#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "flows/comment_box.h"
#include "flows/event_list_loads.h"
#include "flows/station_list_window.h"
#include "flows/waiting_events.h"
#include "logging/leftovers.h"
#include "flows/order_occupied_shown.h"
#include "flows/displayed_events_load.h"
#include "flows/starter_folder.h"
#include "ground/text.h"

#include <functional>
#include <limits>

namespace morvane {

namespace {

// A failing read of the load is tried this many more times before start-up
// goes on without that file.
constexpr int kStartupRetries = 3;

// The lines of a list file that are not blank, as they stand.
std::vector<std::string> ListEntries(Files& files, const std::string& path)
{
    std::vector<std::string> entries;
    for (auto& line : ReadLines(files, path))
        if (!Trim(line).empty())
            entries.push_back(std::move(line));
    return entries;
}

// Reads the configuration; when it is missing or unreadable, offers to make
// a starter program folder and reads it again.
bool LoadConfigurationOrStarter(App& app)
{
    Files& files = app.ports.files;
    const std::string path = app.config.ConfigurationPath();
    try {
        LoadConfiguration(app);
        return true;
    } catch (const FileError&) {
    }
    const bool present = files.exists(path);
    const Answer answer = app.ports.dialogs.show(
        {present ? "Morvane.cfg cannot be read" : "Morvane.cfg not found",
         (present ? "Unable to read " : "Unable to find ") + path + "\r\n\r\nMorvane looked for it in " +
             files.nativePath(app.config.ProgramFolder) +
             " on this computer.\r\n\r\nCreate a starter program folder there from the bundled template? "
             "Files already in the folder are kept.",
         Buttons::YesNo, Icon::Exclamation});
    if (answer != Answer::Yes)
        return false;
    try {
        CreateStarterFolder(files, app.config.ProgramFolder);
        LoadConfiguration(app);
        return true;
    } catch (const FileError& error) {
        app.ports.dialogs.show({"Morvane cannot start",
                                "Unable to set up " + path + " (" + files.nativePath(error.path()) +
                                    "). Morvane cannot start without its configuration.",
                                Buttons::Ok, Icon::Critical});
        return false;
    }
}

// Step 5: the event list editor, loaded hidden.
void LoadEventEditor(App& app)
{
    FrmEventEdit& editor = app.frmEventEdit;
    editor.loaded = true;
    editor.visible = false;
    editor.EventList.setCell(0, 0, "Num");
    editor.EventList.setCell(0, 1, "Event");
    for (int row = 1; row < editor.EventList.rows(); ++row)
        editor.EventList.setCell(row, 0, std::to_string(row));
    editor.Caption = app.config.EventListPath + "  Event List";
}

// Step 6. The width is set even when the list is missing.
void LoadEventListStep(App& app)
{
    LoadEventListAtStartup(app);
    app.frmActivity.frmSelectEvent.geometry.width = 220;
}

// Step 8: the watch initials into the initials box and its four buttons.
void LoadWatchInitials(App& app)
{
    FrmActivity& w = app.frmActivity;
    const std::string& path = app.config.InitialsPath;
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return;
    }
    w.Combo2.items = ListEntries(app.ports.files, path);
    for (int i = 0; i < 4 && i < static_cast<int>(w.Combo2.items.size()); ++i)
        w.cmdInitials[i].text = w.Combo2.items[static_cast<std::size_t>(i)];
}

// Step 9: the captions of the eight activity buttons, blank lines included.
void LoadActivityButtons(App& app)
{
    const std::string path = app.config.ProgramFolder + "Buttons.txt";
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return;
    }
    const auto lines = ReadLines(app.ports.files, path);
    for (int k = 1; k <= 8 && k <= static_cast<int>(lines.size()); ++k)
        app.frmActivity.Command2[k].text = lines[static_cast<std::size_t>(k - 1)];
}

// Step 10: a list file into a picker, which then shows its first entry.
void LoadPicker(App& app, Control& picker, const std::string& fileName)
{
    const std::string path = app.config.ProgramFolder + fileName;
    if (!app.ports.files.exists(path)) {
        app.ports.dialogs.show(UnableToFind(path));
        return;
    }
    picker.items = ListEntries(app.ports.files, path);
    if (!picker.items.empty())
        picker.text = picker.items.front();
}

// Step 11. An empty list leaves its box as it is.
void ShowFirstEntries(App& app)
{
    FrmActivity& w = app.frmActivity;
    for (Control* box : {&w.Combo1, &w.Combo2, &w.Combo3, &w.Combo4})
        if (!box->items.empty())
            box->text = box->items.front();
}

} // namespace

void LayOutEventLog(Grid& grid)
{
    grid.setRows(2000);
    grid.setCols(10);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.toolTip =
        "Event Log; Edit any row by double-clicking the row or field; make your changes then [Record Event] to replace";
    const char* headers[] = {"Evt#", "Line", "Sta", "Date", "Time", "Event", "Lat", "Lon", "Init", "Comments"};
    const int widths[] = {750, 750, 850, 1600, 1100, 4000, 1200, 1300, 700, 3000};
    grid.setRow(0);
    for (int col = 0; col < 10; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setCol(col);
        grid.setCellFontBold(true);
        grid.setText(headers[col]);
    }
}

bool LoadMainWindow(App& app)
{
    FrmActivity& w = app.frmActivity;
    Config& c = app.config;
    w.widthTwips = 15135;
    w.heightTwips = 11500;
    c.NetworkMode = true;
    app.numbering.ManualEventNumber = false;
    app.review.EditingRow = false;
    c.ProgramFolder = "C:\\Morvane\\";

    if (!LoadConfigurationOrStarter(app))
        return false;
    // What loggers that died left behind: temporary files and locks.
    for (const std::string* folder : {&c.DataDirectory, &c.NavDirectory, &c.ProgramFolder})
        ClearLeftovers(app.ports.files, *folder);
    // Recordings that a logger ending in their middle left unfinished go to
    // the local logs before anything reads them; the shared logs take what
    // they missed on the poll's ticks, while the operator works.
    CompleteJournal(app, false, std::numeric_limits<std::size_t>::max());
    ShowWaitingEvents(app);
    LoadOrderOccupied(app);
    LayOutEventLog(w.EventLog);

    // Steps 5 on. A read that fails while the event list exists is retried
    // from step 5, as a network glitch may pass; past the bound, or without
    // the event list, start-up says which file failed and goes on.
    const std::vector<std::function<void()>> steps = {
        [&] { LoadEventEditor(app); },
        [&] { LoadEventListStep(app); },
        [&] { ApplyCommentOptions(app, c.CommentOptionsPath); },
        [&] { LoadWatchInitials(app); },
        [&] { LoadActivityButtons(app); },
        [&] {
            LoadPicker(app, w.Combo3, "Lines.txt");
            LoadPicker(app, w.Combo4, "Line93.txt");
        },
        [&] { ShowFirstEntries(app); },
        [&] { LoadDisplayedEvents(app); },
    };
    const bool handlerInForce = app.ports.files.exists(c.EventListPath);
    int retries = 0;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        try {
            steps[step]();
        } catch (const FileError& error) {
            if (handlerInForce && retries < kStartupRetries) {
                ++retries;
                app.ports.dialogs.show(Notice(error.path() +
                                              " is causing a problem, refer to the Q reference Morvane drive for the "
                                              "correct values. Retrying in case it is a temporary network glitch."));
                app.ports.waits.wait(std::chrono::seconds(1));
                step = static_cast<std::size_t>(-1);
                continue;
            }
            app.ports.dialogs.show({"Start-up problem",
                                    "Unable to read " + error.path() +
                                        ". Morvane goes on without it; check the file and restart the program.",
                                    Buttons::Ok, Icon::Exclamation});
        }
    }
    w.visible = true;
    frmStaList_Load(app);
    return true;
}

} // namespace morvane

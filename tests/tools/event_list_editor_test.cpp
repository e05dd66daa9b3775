/*
 * Tests the editor in which the user types a list of events and saves it over the current list
 * file or to a new one. Keys or direct cell writes fill the grid; a save writes the trimmed,
 * non-blank cells of column 1, then the main window reloads the list from the file. The path in
 * the configuration decides what an update overwrites, and a successful save to a new file changes
 * that path. Questions are answered by title, so an answer must be queued before the click that
 * raises it.
 */
#include "flows/event_list_menus.h"
#include "tools/event_list_editor.h"
#include "tools_test.h"

#include <chrono>

namespace morvane {
namespace {

using testing::ToolsTest;
using namespace std::chrono_literals;

const char* const kLabList = "C:\\Morvane\\LabEvents.txt";
const char* const kOverwriteTitle = "Update exisiting Event File?";
const char* const kConfigTitle = "Save change to cfg?";
const char* const kSaveHint = "Save the event file to C:\\Morvane\\xxxxxEvents.txt (xxxxx = eventlist type)";

// Every test starts with the editor open and with a list file and combo box that agree on one
// entry, so a later difference shows what a save did or left alone.
struct EventListEditorTest : ToolsTest {
    FrmEventEdit& editor = app.frmEventEdit;
    Grid& grid = editor.EventList;

    EventListEditorTest()
    {
        t.drives.write(kLabList, "OLD EVENT\r\n");
        app.frmActivity.Combo1.items = {"OLD EVENT"};
        mnuMakeEvFile_Click(app);
    }
    // Sets the event column directly, past the key handler, so blanks and padding get into the
    // grid just as given.
    void fill(const std::vector<std::pair<int, std::string>>& cells)
    {
        for (const auto& [row, text] : cells)
            grid.setCell(row, 1, text);
    }
    // Places the cursor first, because the key handler works on the current cell. The cast keeps
    // characters above 127 positive where char is signed.
    void type(int row, int col, const std::string& keys)
    {
        grid.setRow(row);
        grid.setCol(col);
        for (char key : keys)
            frmEventEdit_EventList_KeyPress(app, static_cast<unsigned char>(key));
    }
};

TEST_F(EventListEditorTest, OpensOnTheFirstEventCell)
{
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    // The result is CTD alone, so the cell was empty on opening: the old entry in the combo box
    // had not been copied into the grid.
    type(1, 1, "ctd");
    EXPECT_EQ(grid.cell(1, 1), "CTD");
}

TEST_F(EventListEditorTest, KeysAppendInUpperCaseAndBackspaceTakesTheLastOff)
{
    struct Case {
        std::string start;
        std::vector<int> keys;
        std::string expected;
    };
    // Keys go to the handler one at a time, each working on what the one before left: CTD loses D
    // and then T to two backspaces and ends as C. A backspace in an empty cell must do nothing.
    const Case cases[] = {
        {"", {'c', 't', 'd', ' ', 'd', 'e', 'p', '-', '1'}, "CTD DEP-1"},
        {"CTD", {kKeyBackspace, kKeyBackspace}, "C"},
        {"", {kKeyBackspace}, ""},
        // Control keys, Delete and characters past ASCII change nothing.
        {"CTD", {13, 27, 9, 127, 0xE9, 31}, "CTD"},
        {"", {' ', '~'}, " ~"},
    };
    for (const Case& c : cases) {
        // The cases share one cell, so each sets its own start text.
        grid.setCell(3, 1, c.start);
        grid.setRow(3);
        grid.setCol(1);
        for (int key : c.keys)
            frmEventEdit_EventList_KeyPress(app, key);
        EXPECT_EQ(grid.cell(3, 1), c.expected) << c.start;
    }
}

TEST_F(EventListEditorTest, TheHeaderRowTakesNoKeys)
{
    grid.setCell(0, 1, "Event");
    type(0, 1, "x");
    EXPECT_EQ(grid.cell(0, 1), "Event");
}

TEST_F(EventListEditorTest, UpdateWritesTheTrimmedEventsWithBlankRowsClosedUpAndReloadsTheList)
{
    fill(
        {{1, "STATION ARRIVAL"}, {2, "  CTD DEPLOYED  "}, {3, "   "}, {5, "CTD RECOVERED"}, {30, "STATION DEPARTURE"}});
    type(4, 0, "99"); // the Num column is typed into but never written
    t.dialogs.expect(kOverwriteTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 0);
    EXPECT_EQ(t.drives.read(kLabList), "STATION ARRIVAL\r\nCTD DEPLOYED\r\nCTD RECOVERED\r\nSTATION DEPARTURE\r\n");
    EXPECT_EQ(messages(), std::vector<std::string>({"Overwrite existing events file C:\\Morvane\\LabEvents.txt? Y/N",
                                                    "C:\\Morvane\\LabEvents.txt updated with 4 events."}));
    // The padded entry appears trimmed here too, as the combo box now holds what the file holds.
    EXPECT_EQ(app.frmActivity.Combo1.items,
              std::vector<std::string>({"STATION ARRIVAL", "CTD DEPLOYED", "CTD RECOVERED", "STATION DEPARTURE"}));
    EXPECT_EQ(app.frmActivity.Combo1.text, "STATION ARRIVAL");
    EXPECT_EQ(app.config.EventListName, "Lab");
    EXPECT_EQ(grid.col(), 1);
    EXPECT_FALSE(editor.visible);
    EXPECT_EQ(editor.Caption, "C:\\Morvane\\LabEvents.txt  Event List");
    EXPECT_EQ(lines(kConfig).at(4), "LabEvents.txt") << "the configuration is not asked about";
}

TEST_F(EventListEditorTest, OnlyThirtyRowsAreWritten)
{
    // Row 0 is the header, so 35 rows leave 34 for events, four more than may be written.
    grid.setRows(35);
    for (int row = 1; row <= 34; ++row)
        grid.setCell(row, 1, "EVENT " + std::to_string(row));
    t.dialogs.expect(kOverwriteTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 0);
    const auto written = lines(kLabList);
    ASSERT_EQ(written.size(), 30u);
    EXPECT_EQ(written.back(), "EVENT 30");
    const auto shown = messages();
    // The first message is the overwrite question, the second the count, the third comes from the
    // reload of a list that fills all thirty places.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], "C:\\Morvane\\LabEvents.txt updated with 30 events.");
    EXPECT_EQ(shown[2], "There is a maximum of 30 events options - combine events or use the comments for events "
                        "above 30")
        << "the main window's reload fills every option button";
}

TEST_F(EventListEditorTest, UpdateWritesTheListChosenFromTheMenuNotTheOneBefore)
{
    const std::string cruise = "C:\\Morvane\\CruiseEvents.txt";
    const std::string cruiseList =
        "CTD DEPLOYED\r\nCTD AT DEPTH\r\nCTD RECOVERED\r\nSTATION ARRIVAL\r\nSTATION DEPARTURE\r\n";
    t.drives.write(cruise, cruiseList);
    // These cells belong to the lab list. If they outlived the change of list, the update would
    // write them over the cruise file.
    fill({{1, "LAB EVENT"}, {2, "ANOTHER LAB EVENT"}});
    // The menu asks whether to keep the choice in the configuration; No still switches the list
    // for this run.
    t.dialogs.expect(kConfigTitle, Answer::No);
    mnuCruise_Click(app);
    mnuMakeEvFile_Click(app);
    EXPECT_EQ(editor.Caption, cruise + "  Event List");
    t.dialogs.expect(kOverwriteTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 0);
    // An update with no edits must give back the same bytes, which shows that the grid was filled
    // from the newly chosen file.
    EXPECT_EQ(t.drives.read(cruise), cruiseList);
    EXPECT_EQ(messages().back(), cruise + " updated with 5 events.");
}

TEST_F(EventListEditorTest, UpdateAfterTheSwitchToCheckBoxesKeepsAllThirtyEntries)
{
    std::string list;
    for (int n = 1; n <= 30; ++n)
        list += "EVENT " + std::to_string(n) + "\r\n";
    t.drives.write(kLabList, list);
    mnuMulti_Click(app);
    EXPECT_EQ(messages(), std::vector<std::string>({"There is a maximum of 26 events options - combine events or use "
                                                    "the comments for events above 26"}));
    // The combo box now holds fewer entries than the file. An update that took its events from
    // there would cut the last three from the list.
    EXPECT_EQ(app.frmActivity.Combo1.items.size(), 27u) << "the check boxes show 27";
    t.dialogs.expect(kOverwriteTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 0);
    EXPECT_EQ(t.drives.read(kLabList), list);
}

TEST_F(EventListEditorTest, NoToTheOverwriteHidesTheEditorWithItsEditsKept)
{
    fill({{1, "NEW EVENT"}});
    t.dialogs.expect(kOverwriteTitle, Answer::No);
    frmEventEdit_Command1_Click(app, 0);
    EXPECT_EQ(t.drives.read(kLabList), "OLD EVENT\r\n");
    EXPECT_FALSE(editor.visible);
    EXPECT_EQ(app.frmActivity.Combo1.items, std::vector<std::string>({"OLD EVENT"}));
    // Opening the editor again must not refill the grid, or the edits kept after a No would be
    // lost.
    mnuMakeEvFile_Click(app);
    EXPECT_EQ(grid.cell(1, 1), "NEW EVENT");
}

TEST_F(EventListEditorTest, SaveToNewWritesTheChosenFileAndOnYesNamesItInTheConfiguration)
{
    fill({{1, "CUFES START"}, {2, "CUFES STOP"}});
    t.dialogs.fileAnswers = {"C:\\Morvane\\NightEvents.txt"};
    t.dialogs.expect(kConfigTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 1);
    EXPECT_EQ(t.dialogs.fileDialogFolders, std::vector<std::string>({"C:\\Morvane"}));
    EXPECT_EQ(t.drives.read("C:\\Morvane\\NightEvents.txt"), "CUFES START\r\nCUFES STOP\r\n");
    // The order matters: the hint comes before the file dialog, the count after the write, and the
    // configuration question last, once the file exists. No overwrite question is among them.
    EXPECT_EQ(messages(), std::vector<std::string>({kSaveHint, "C:\\Morvane\\NightEvents.txt updated with 2 events.",
                                                    "Save to Morvane.cfg? Y/N"}));
    EXPECT_EQ(app.config.EventListPath, "C:\\Morvane\\NightEvents.txt");
    EXPECT_EQ(app.config.EventListName, "Night");
    EXPECT_EQ(app.frmActivity.frmSelectEvent.text, "Night Events");
    EXPECT_EQ(app.frmActivity.Combo1.items, std::vector<std::string>({"CUFES START", "CUFES STOP"}));
    EXPECT_EQ(editor.Caption, "C:\\Morvane\\NightEvents.txt  Event List");
    EXPECT_EQ(app.config.Settings[5], "NightEvents.txt");
    const auto config = lines(kConfig);
    // Saving the choice rewrites the whole configuration at 21 lines. Only the fifth names the
    // list, and the last must still hold the clock setting.
    ASSERT_EQ(config.size(), 21u);
    EXPECT_EQ(config[4], "NightEvents.txt");
    EXPECT_EQ(config[20], "UTC");
    EXPECT_EQ(t.drives.read(kLabList), "OLD EVENT\r\n");
    EXPECT_FALSE(editor.visible);
}

TEST_F(EventListEditorTest, SaveToNewWithNoToTheConfigurationUsesTheListUntilTheEnd)
{
    fill({{1, "CUFES START"}});
    const std::string configBefore = t.drives.read(kConfig);
    t.dialogs.fileAnswers = {"C:\\Morvane\\NightEvents.txt"};
    t.dialogs.expect(kConfigTitle, Answer::No);
    frmEventEdit_Command1_Click(app, 1);
    // The path in use and the saved setting part here: the path follows the new file, while
    // setting 5 and the configuration file keep the old name.
    EXPECT_EQ(app.config.EventListPath, "C:\\Morvane\\NightEvents.txt");
    EXPECT_EQ(app.config.Settings[5], "LabEvents.txt");
    EXPECT_EQ(t.drives.read(kConfig), configBefore);
}

TEST_F(EventListEditorTest, ACancelledSaveDialogWritesNothingAndKeepsTheEditorOpen)
{
    fill({{1, "CUFES START"}});
    // With nullopt the save stops after the hint, before the path in use is changed.
    t.dialogs.fileAnswers = {std::nullopt};
    frmEventEdit_Command1_Click(app, 1);
    EXPECT_EQ(messages(), std::vector<std::string>({kSaveHint}));
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(app.config.EventListPath, kLabList);
    EXPECT_EQ(t.drives.read(kLabList), "OLD EVENT\r\n");
}

TEST_F(EventListEditorTest, AListSavedOutsideTheProgramFolderIsNotOfferedToTheConfiguration)
{
    fill({{1, "CUFES START"}});
    // The file itself does not matter; writing it creates the folder, since the editor does not
    // create one for its own save.
    t.drives.write("Q:\\Lists\\Readme.txt", "");
    t.dialogs.fileAnswers = {"Q:\\Lists\\NightEvents.txt"};
    frmEventEdit_Command1_Click(app, 1);
    EXPECT_EQ(t.drives.read("Q:\\Lists\\NightEvents.txt"), "CUFES START\r\n");
    // The configuration holds a bare file name that is looked up in the program folder, so it has
    // no way to name a list on Q. The message replaces the question, and setting 5 stays.
    EXPECT_EQ(messages().back(),
              "Q:\\Lists\\NightEvents.txt is not in C:\\Morvane\\, so Morvane.cfg cannot name it: the list is in use "
              "until the program ends. Save it in C:\\Morvane\\ to load it at every start.");
    EXPECT_EQ(app.config.EventListName, "Night");
    EXPECT_EQ(app.config.Settings[5], "LabEvents.txt");
}

TEST_F(EventListEditorTest, AWriteThatKeepsFailingGivesUpWithTheEventsKept)
{
    fill({{1, "NEW EVENT"}});
    // No count is given, so each attempt fails. Three waits of two seconds are recorded before the
    // editor gives up.
    t.files.failWrites(kLabList);
    t.dialogs.expect(kOverwriteTitle, Answer::Yes);
    frmEventEdit_Command1_Click(app, 0);
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>({2s, 2s, 2s}));
    EXPECT_EQ(messages().back(), "Unable to write C:\\Morvane\\LabEvents.txt. The event list was not saved; the "
                                 "events are still in the editor. Check the folder and the drive, then save again.");
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(grid.cell(1, 1), "NEW EVENT");
    // The reload follows only a successful write, so the main window keeps the old list, and the
    // editor stays open with the only copy of the new events.
    EXPECT_EQ(app.frmActivity.Combo1.items, std::vector<std::string>({"OLD EVENT"}));
    EXPECT_EQ(t.drives.read(kLabList), "OLD EVENT\r\n");
}

TEST_F(EventListEditorTest, AFolderThatDoesNotExistDoesNotHoldTheEditor)
{
    fill({{1, "NEW EVENT"}});
    t.dialogs.fileAnswers = {"C:\\Morvane\\NoSuchFolder\\NewEvents.txt"};
    frmEventEdit_Command1_Click(app, 1);
    // A missing folder goes through the same three waits as a failing drive, and then control
    // returns to the user.
    EXPECT_EQ(t.waits.waits.size(), 3u);
    // The new path may be taken over only after the write has succeeded; otherwise the next update
    // would aim at a file that was never made.
    EXPECT_EQ(app.config.EventListPath, kLabList);
    EXPECT_TRUE(editor.visible);
}

TEST_F(EventListEditorTest, ExitHidesAndWritesNothing)
{
    fill({{1, "NEW EVENT"}});
    // Button 2 leaves without a question, unlike 0, which updates the current file, and 1, which
    // saves to a new one.
    frmEventEdit_Command1_Click(app, 2);
    EXPECT_FALSE(editor.visible);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(t.drives.read(kLabList), "OLD EVENT\r\n");
}

} // namespace
} // namespace morvane

/*
 * Checks how an event list file fills the drop-down, the option buttons or check boxes and the
 * editor grid, whether it is loaded at start-up, from a list menu or by switching between the two
 * picker modes. The three routes differ in their messages, in whether they ask to save the choice,
 * and in what they do to the Event box. Failure matters as much as success: a missing file and an
 * unreadable one are handled differently. Tests write the list files first and queue the dialog
 * answers before the click that needs them.
 */
#include "flows/event_list_loads.h"
#include "flows/event_list_menus.h"
#include "events_test.h"
#include "flows/startup.h"

#include <filesystem>

namespace morvane {
namespace {

using testing::Entries;
using testing::EventsTest;

// Start-up has its own wording; the other two messages belong to loads in single-pick and in
// check-box mode.
const char* const kStartupLimit =
    "You've reach the notation limit - combine events or use the comments for events above 30";
const char* const kOptionsLimit =
    "There is a maximum of 30 events options - combine events or use the comments for events above 30";
const char* const kCheckBoxesLimit =
    "There is a maximum of 26 events options - combine events or use the comments for events above 26";

struct EventListTest : EventsTest {
    // Only points the configuration at a list; each test writes the file and decides when to load
    // it.
    EventListTest()
    {
        app.config.EventListPath = path("LabEvents.txt");
        app.config.EventListName = "Lab";
    }
    // Reads the editor's entries from row 1 down. Asking for more rows than the list has entries
    // shows whether an earlier, longer list left text behind.
    std::vector<std::string> editorColumn(int rows = 30) const
    {
        std::vector<std::string> cells;
        for (int row = 1; row <= rows; ++row)
            cells.push_back(app.frmEventEdit.EventList.cell(row, 1));
        return cells;
    }
    // Adds each visible flag as 0 or 1. Buttons without an entry are hidden after a load, so the
    // sum is the number of entries placed.
    int visibleOptions() const
    {
        int n = 0;
        for (const Control& c : app.frmActivity.Option1)
            n += c.visible;
        return n;
    }
    int visibleCheckBoxes() const
    {
        int n = 0;
        for (const Control& c : app.frmActivity.Check1)
            n += c.visible;
        return n;
    }
};

TEST_F(EventListTest, StartUpPlacesEachEntryAtItsPositionAndSkipsBlankLines)
{
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    // Six lines with three entries: blank and space-only lines take up no position, while the
    // spaces around STATION ARRIVAL are kept.
    write("LabEvents.txt", {"CTD DEPLOYED", "", "   ", " STATION ARRIVAL ", "", "BONGO DEPLOYED"});
    ASSERT_TRUE(LoadMainWindow(app));
    EXPECT_TRUE(t.dialogs.shown.empty());
    const std::vector<std::string> entries = {"CTD DEPLOYED", " STATION ARRIVAL ", "BONGO DEPLOYED"};
    EXPECT_EQ(w.Combo1.items, entries);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    // The index counts from 0, so three entries give 2 and an empty list gives -1.
    EXPECT_EQ(app.events.LastEventIndex, 2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.Option1[k].text, entries[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(w.Option1[k].visible);
    }
    EXPECT_EQ(visibleOptions(), 3);
    EXPECT_EQ(visibleCheckBoxes(), 27) << "the check boxes wait for the first mode switch";
    auto grid = editorColumn(4);
    EXPECT_EQ(grid, (std::vector<std::string>{"CTD DEPLOYED", " STATION ARRIVAL ", "BONGO DEPLOYED", ""}));
    EXPECT_FALSE(w.frmSelectEvent.visible);
    EXPECT_FALSE(w.frmSelectMulti.visible);
    EXPECT_EQ(w.frmSelectEvent.text, "Lab Events");
    EXPECT_EQ(w.frmSelectEvent.geometry.width, 220);
    // A freshly constructed form supplies the height to compare with, so the test holds no number
    // for it.
    EXPECT_EQ(w.frmSelectEvent.geometry.height, FrmActivity().frmSelectEvent.geometry.height)
        << "start-up sets the width only";
    EXPECT_FALSE(w.Text2.visible);
}

TEST_F(EventListTest, StartUpStopsAtThirtyEntriesWithItsOwnMessage)
{
    // The message already comes at exactly 30 entries, when the last button is used; with 31 the
    // extra entry is dropped as well. With 29 there is none.
    for (int n : {30, 31}) {
        write("LabEvents.txt", Entries(n));
        LoadEventListAtStartup(app);
        // Each round expects one message, which holds only because messages() does not repeat
        // those of the round before.
        EXPECT_EQ(messages(), std::vector<std::string>{kStartupLimit}) << n << " entries";
        // The second round loads over the first, so 30 items also show that the list is replaced
        // and not extended.
        EXPECT_EQ(w.Combo1.items, Entries(30));
        EXPECT_EQ(w.Option1[29].text, "EVENT 30");
        EXPECT_EQ(app.frmEventEdit.EventList.cell(30, 1), "EVENT 30");
        EXPECT_EQ(app.events.LastEventIndex, 29);
    }
    write("LabEvents.txt", Entries(29));
    LoadEventListAtStartup(app);
    EXPECT_TRUE(messages().empty());
}

TEST_F(EventListTest, StartUpRetriesAnEventListThatFailsToRead)
{
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    // Only the first read fails, so the retry after one second succeeds.
    t.files.failReads(path("LabEvents.txt"), 1);
    ASSERT_TRUE(LoadMainWindow(app));
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    // Searching backwards from position 0 can match only there, which makes this a test of how the
    // text begins.
    EXPECT_EQ(t.dialogs.shown[0].text.rfind("C:\\Morvane\\LabEvents.txt is causing a problem", 0), 0u);
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(1)});
    EXPECT_EQ(w.Combo1.items.size(), 4u);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
}

TEST_F(EventListTest, AMenuListReplacesTheListAndLaysOutThePicker)
{
    // Starts with a much longer list, so any button, item or editor row left over from it would
    // show below.
    write("LabEvents.txt", Entries(20));
    LoadEventListAtStartup(app);
    write("BridgeEvents.txt", {"STATION ARRIVAL", "STATION DEPARTURE", "", "SMALL BOAT LAUNCHED"});
    t.dialogs.expect("Save change to cfg?", Answer::No);
    mnuBridge_Click(app);

    EXPECT_EQ(app.config.EventListPath, "C:\\Morvane\\BridgeEvents.txt");
    EXPECT_EQ(app.config.EventListName, "Bridge");
    EXPECT_EQ(w.Combo1.items,
              (std::vector<std::string>{"STATION ARRIVAL", "STATION DEPARTURE", "SMALL BOAT LAUNCHED"}));
    EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
    EXPECT_EQ(visibleOptions(), 3);
    EXPECT_EQ(app.events.LastEventIndex, 2);
    EXPECT_EQ(w.frmSelectEvent.text, "Bridge Events");
    EXPECT_EQ(w.frmSelectEvent.toolTip, "Events loaded from C:\\Morvane\\BridgeEvents.txt (Double-click to edit)");
    EXPECT_EQ(editorColumn(4),
              (std::vector<std::string>{"STATION ARRIVAL", "STATION DEPARTURE", "SMALL BOAT LAUNCHED", ""}))
        << "the editor edits the list in use";
    EXPECT_EQ(app.frmEventEdit.Caption, "C:\\Morvane\\BridgeEvents.txt  Event List");
    const Message& question = t.dialogs.shown.back();
    EXPECT_EQ(question.text, "Save to Morvane.cfg? Y/N");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    // After No the new list is in use for this session, but neither setting 5 nor the file
    // changes.
    EXPECT_EQ(app.config.Settings[5], "");
    EXPECT_FALSE(t.drives.exists("C:\\Morvane\\Morvane.cfg"));
}

TEST_F(EventListTest, EachListMenuLoadsItsFile)
{
    struct Case {
        void (*click)(App&);
        const char* file;
        const char* name;
    };
    // The name expected for each list is its file name without Events.txt.
    const Case cases[] = {{mnuCruise_Click, "CruiseEvents.txt", "Cruise"},
                          {mnuBridge_Click, "BridgeEvents.txt", "Bridge"},
                          {mnuMMammals_Click, "MMammalEvents.txt", "MMammal"},
                          {mnuCUFES_Click, "CUFESEvents.txt", "CUFES"}};
    for (const Case& c : cases) {
        write(c.file, {std::string(c.name) + " EVENT"});
        t.dialogs.expect("Save change to cfg?", Answer::No);
        c.click(app);
        EXPECT_EQ(app.config.EventListPath, path(c.file));
        EXPECT_EQ(app.config.EventListName, c.name);
        EXPECT_EQ(w.Combo1.text, std::string(c.name) + " EVENT");
    }
}

TEST_F(EventListTest, YesToTheSaveQuestionRewritesTheConfiguration)
{
    for (int n = 1; n <= 21; ++n)
        app.config.Settings[static_cast<std::size_t>(n)] = "line" + std::to_string(n);
    write("CUFESEvents.txt", {"CUFES ON"});
    t.dialogs.expect("Save change to cfg?", Answer::Yes);
    mnuCUFES_Click(app);
    std::string expected;
    for (int n = 1; n <= 21; ++n)
        expected += (n == 5 ? std::string("CUFESEvents.txt") : "line" + std::to_string(n)) + "\r\n";
    EXPECT_EQ(t.drives.read("C:\\Morvane\\Morvane.cfg"), expected);
}

TEST_F(EventListTest, AConfigurationThatCannotBeWrittenIsReported)
{
    write("CUFESEvents.txt", {"CUFES ON"});
    t.files.failWrites("C:\\Morvane\\Morvane.cfg");
    t.dialogs.expect("Save change to cfg?", Answer::Yes);
    mnuCUFES_Click(app);
    // A failed write does not undo the choice: the setting and the loaded list stay, and the error
    // is the second dialog after the question.
    EXPECT_EQ(app.config.Settings[5], "CUFESEvents.txt");
    ASSERT_EQ(t.dialogs.shown.size(), 2u);
    EXPECT_EQ(t.dialogs.shown[1].title, "Configuration not saved");
    EXPECT_EQ(t.dialogs.shown[1].text.rfind("Unable to write C:\\Morvane\\Morvane.cfg", 0), 0u);
    EXPECT_EQ(w.Combo1.text, "CUFES ON");
}

TEST_F(EventListTest, AMissingMenuListKeepsTheOldListButStillRenamesAndAsks)
{
    write("LabEvents.txt", {"CTD DEPLOYED", "CTD RECOVERED"});
    LoadEventListAtStartup(app);
    // Typed text that a load must replace. It becomes the first entry of the old list, since the
    // new one was not found.
    w.Combo1.text = "typed";
    t.dialogs.expect("Save change to cfg?", Answer::Yes);
    mnuMMammals_Click(app);
    EXPECT_EQ(t.dialogs.shown.front().text, "Unable to find C:\\Morvane\\MMammalEvents.txt");
    EXPECT_EQ(t.dialogs.shown.front().buttons, Buttons::Ok);
    EXPECT_EQ(w.Combo1.items, (std::vector<std::string>{"CTD DEPLOYED", "CTD RECOVERED"}));
    EXPECT_EQ(w.Option1[1].text, "CTD RECOVERED");
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    // A missing file still changes the path, the name and the caption, unlike a file that exists
    // but cannot be read, where all of them stay.
    EXPECT_EQ(app.config.EventListPath, "C:\\Morvane\\MMammalEvents.txt");
    EXPECT_EQ(w.frmSelectEvent.text, "MMammal Events");
    EXPECT_EQ(app.config.Settings[5], "MMammalEvents.txt");
    // The line ends on both sides make sure the name stands on a line of its own.
    EXPECT_NE(t.drives.read("C:\\Morvane\\Morvane.cfg").find("\r\nMMammalEvents.txt\r\n"), std::string::npos);
}

TEST_F(EventListTest, TheLimitFollowsTheModeOfEveryLoad)
{
    struct Case {
        // The mode in which the list ends up being loaded, by either route.
        bool checkBoxes;
        bool modeSwitch;
        int entries;
        int placed;
        const char* message; // nullptr: none
    };
    // Option buttons hold 30 entries and check boxes 27, and the message comes as soon as the last
    // one is used. So 26 entries in check-box mode pass quietly, 27 are all placed with a message,
    // and 28 lose one.
    const Case cases[] = {
        {false, false, 29, 29, nullptr},         {false, false, 30, 30, kOptionsLimit},
        {false, false, 31, 30, kOptionsLimit},   {false, true, 31, 30, kOptionsLimit},
        {true, false, 26, 26, nullptr},          {true, false, 27, 27, kCheckBoxesLimit},
        {true, false, 28, 27, kCheckBoxesLimit}, {true, true, 28, 27, kCheckBoxesLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + (c.checkBoxes ? " in check-box mode" : " in single-pick mode") +
                     (c.modeSwitch ? " by a mode switch" : " from the menu"));
        std::vector<std::string> lines = Entries(c.entries);
        // A blank fourth line must not use up a position; if it did, the counts at the limit would
        // be one short.
        lines.insert(lines.begin() + 3, "");
        write("CruiseEvents.txt", lines);
        app.config.EventListPath = path("CruiseEvents.txt");
        if (c.modeSwitch) {
            // The menu click flips the mode, so both the check mark and the flag start as the
            // opposite of the mode wanted.
            w.mnuMulti.checked = !c.checkBoxes;
            app.events.CheckBoxMode = !c.checkBoxes;
            mnuMulti_Click(app);
        } else {
            // A list menu loads into whatever mode is set, so the flag can be set directly here.
            app.events.CheckBoxMode = c.checkBoxes;
            t.dialogs.expect("Save change to cfg?", Answer::No);
            mnuCruise_Click(app);
        }
        auto texts = messages();
        if (!c.modeSwitch)
            texts.pop_back(); // the save question
        EXPECT_EQ(texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(w.Combo1.items, Entries(c.placed));
        EXPECT_EQ(app.events.LastEventIndex, c.placed - 1);
        EXPECT_EQ(c.checkBoxes ? visibleCheckBoxes() : visibleOptions(), c.placed);
    }
}

TEST_F(EventListTest, TheMenuLayoutFollowsTheLengthOfTheList)
{
    struct Case {
        int entries;
        int height;
        int gridWidth;
        bool stampShown;
        int stampTop;
    };
    // Up to 12 entries give the low picker and the wide grid, 13 or more the high picker and the
    // narrow grid. Text2 is hidden at 12 and at 29, where the list leaves no room in its layout,
    // and shown on either side of 12. The top is checked only where the box is shown.
    const Case cases[] = {
        {0, 286, 812, true, 255},  {11, 286, 812, true, 255}, {12, 286, 812, false, 0},
        {13, 520, 688, true, 540}, {28, 520, 688, true, 540}, {29, 520, 688, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries");
        write("BridgeEvents.txt", Entries(c.entries));
        // Reset so that a position left by the round before cannot pass for a new one.
        w.Text2.geometry.top = 0;
        t.dialogs.expect("Save change to cfg?", Answer::No);
        mnuBridge_Click(app);
        EXPECT_EQ(w.frmSelectEvent.geometry.width, 220);
        EXPECT_EQ(w.frmSelectEvent.geometry.height, c.height);
        EXPECT_EQ(w.EventLogGeometry.width, c.gridWidth);
        EXPECT_EQ(w.Text2.visible, c.stampShown);
        if (c.stampShown) {
            EXPECT_EQ(w.Text2.geometry.top, c.stampTop);
        }
    }
}

TEST_F(EventListTest, AnEmptyListEmptiesTheBoxAndHidesThePicker)
{
    write("LabEvents.txt", Entries(5));
    LoadEventListAtStartup(app);
    // A file of blank lines exists and can be read, but counts as an empty list, so the old list
    // is emptied and not kept.
    write("CruiseEvents.txt", {"", "  "});
    t.dialogs.expect("Save change to cfg?", Answer::No);
    mnuCruise_Click(app);
    EXPECT_TRUE(w.Combo1.items.empty());
    EXPECT_EQ(w.Combo1.text, "");
    EXPECT_EQ(visibleOptions(), 0);
    EXPECT_EQ(app.events.LastEventIndex, -1);
}

TEST_F(EventListTest, SwitchingModesTwiceShowsEachPickerWithEachEntryOnce)
{
    write("LabEvents.txt", {"CTD DEPLOYED", "", "SECCHI DEPLOYED", "BONGO DEPLOYED"});
    LoadEventListAtStartup(app);
    w.Combo1.text = "SECCHI DEPLOYED";
    // Marks the second entry so that the test can see whether the choice survives both switches.
    w.Option1[1].value = true;
    const std::vector<std::string> entries = {"CTD DEPLOYED", "SECCHI DEPLOYED", "BONGO DEPLOYED"};

    mnuMulti_Click(app);
    EXPECT_TRUE(app.events.CheckBoxMode);
    EXPECT_TRUE(w.mnuMulti.checked);
    EXPECT_TRUE(w.frmSelectMulti.visible);
    EXPECT_FALSE(w.frmSelectEvent.visible);
    EXPECT_EQ(w.Combo1.items, entries);
    EXPECT_EQ(visibleCheckBoxes(), 3);
    EXPECT_EQ(w.Check1[2].text, "BONGO DEPLOYED");
    EXPECT_EQ(app.events.LastEventIndex, 2);
    // A list menu would have put the first entry here.
    EXPECT_EQ(w.Combo1.text, "SECCHI DEPLOYED") << "a mode switch leaves the Event box";

    mnuMulti_Click(app);
    EXPECT_FALSE(app.events.CheckBoxMode);
    EXPECT_FALSE(w.mnuMulti.checked);
    EXPECT_TRUE(w.frmSelectEvent.visible);
    EXPECT_FALSE(w.frmSelectMulti.visible);
    EXPECT_EQ(w.Combo1.items, entries);
    EXPECT_EQ(visibleOptions(), 3);
    EXPECT_TRUE(w.Option1[1].value) << "the selection is kept";
    EXPECT_EQ(w.frmSelectEvent.text, " Events") << "the caption is the start-up's";
    // Switching modes reads the list again without asking to save anything.
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(EventListTest, TheModeSwitchRewritesTheEditorGridWithoutLeftovers)
{
    write("LabEvents.txt", Entries(5));
    LoadEventListAtStartup(app);
    write("BridgeEvents.txt", {"STATION ARRIVAL", "STATION DEPARTURE"});
    t.dialogs.expect("Save change to cfg?", Answer::No);
    mnuBridge_Click(app);
    mnuMulti_Click(app);
    // Rows 3 to 5 held entries of the first list and must come out empty.
    EXPECT_EQ(editorColumn(6), (std::vector<std::string>{"STATION ARRIVAL", "STATION DEPARTURE", "", "", "", ""}));
}

TEST_F(EventListTest, AModeSwitchToAMissingListKeepsTheDropDown)
{
    write("LabEvents.txt", Entries(3));
    LoadEventListAtStartup(app);
    // Deletes the real file behind the test drive's path, so the list is missing and not merely
    // unreadable.
    std::filesystem::remove(t.drives.native(path("LabEvents.txt")));
    mnuMulti_Click(app);
    EXPECT_EQ(messages(), std::vector<std::string>{"Unable to find C:\\Morvane\\LabEvents.txt"});
    // With a missing list the switch still goes through. The drop-down keeps its entries, but the
    // index drops to -1 because nothing was placed in the new picker.
    EXPECT_TRUE(app.events.CheckBoxMode);
    EXPECT_EQ(w.Combo1.items, Entries(3));
    EXPECT_EQ(app.events.LastEventIndex, -1);
}

TEST_F(EventListTest, AMenuReadThatFailsOnceIsReadAgainAfterASecond)
{
    write("CruiseEvents.txt", Entries(4));
    t.files.failReads(path("CruiseEvents.txt"), 1);
    t.dialogs.expect("Save change to cfg?", Answer::No);
    mnuCruise_Click(app);
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(1)});
    // One failed read and one good one; the only dialog is the usual save question.
    EXPECT_EQ(t.files.readsOf(path("CruiseEvents.txt")), 2);
    EXPECT_EQ(w.Combo1.items, Entries(4));
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
}

TEST_F(EventListTest, AMenuListThatStaysUnreadableIsAbandonedAndTheOldListKept)
{
    write("LabEvents.txt", Entries(3));
    LoadEventListAtStartup(app);
    write("CruiseEvents.txt", Entries(8));
    // Without a count every read fails, so the load gives up after its second try.
    t.files.failReads(path("CruiseEvents.txt"));
    mnuCruise_Click(app);
    EXPECT_EQ(t.files.readsOf(path("CruiseEvents.txt")), 2);
    ASSERT_EQ(t.dialogs.shown.size(), 1u) << "no save question";
    EXPECT_EQ(t.dialogs.shown[0].text,
              "Unable to read C:\\Morvane\\CruiseEvents.txt. The events shown are kept; try again in a moment.");
    EXPECT_EQ(w.Combo1.items, Entries(3));
    EXPECT_EQ(visibleOptions(), 3);
    // The path and name change only once the file has been read, so the configuration still
    // matches the events on screen.
    EXPECT_EQ(app.config.EventListPath, path("LabEvents.txt"));
    EXPECT_EQ(app.config.EventListName, "Lab");
}

TEST_F(EventListTest, AModeSwitchThatCannotReadTheListStaysInTheOldMode)
{
    write("LabEvents.txt", Entries(3));
    LoadEventListAtStartup(app);
    // The first switch succeeds and leaves check-box mode on. Only then do reads start to fail, so
    // the second switch has a mode to fall back to.
    mnuMulti_Click(app);
    t.files.failReads(path("LabEvents.txt"));
    mnuMulti_Click(app);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(app.events.CheckBoxMode);
    EXPECT_TRUE(w.mnuMulti.checked);
    EXPECT_TRUE(w.frmSelectMulti.visible);
    EXPECT_FALSE(w.frmSelectEvent.visible);
    EXPECT_EQ(visibleCheckBoxes(), 3);
    // The index keeps its value from the last good load, in contrast to the -1 after a switch to a
    // missing list.
    EXPECT_EQ(app.events.LastEventIndex, 2);
}

TEST_F(EventListTest, TheEditorsReloadAsksNothing)
{
    write("LabEvents.txt", {"NEW EVENT"});
    // Calls the loader directly with no answer queued; Skip leaves out the save question, and the
    // result is true because the list was read.
    EXPECT_TRUE(LoadEventList(app, path("LabEvents.txt"), "LabEvents.txt", SaveQuestion::Skip));
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(w.Combo1.text, "NEW EVENT");
}

} // namespace
} // namespace morvane

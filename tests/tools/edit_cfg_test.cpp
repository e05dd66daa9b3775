/*
 * Tests the editor of the configuration file, from opening it through the menu to saving or
 * closing. Opening copies the running settings into the inputs; saving writes the inputs to the
 * file and then asks about a restart, while the running settings stay as they were. The tests
 * therefore compare three separate things: the editor's inputs, the settings in memory and the
 * bytes on the drive. Write failures and waits are simulated, so the retries take no real time.
 */
#include "flows/displayed_events_menu.h"
#include "tools/edit_cfg.h"
#include "tools_test.h"

#include <chrono>

namespace morvane {
namespace {

using testing::ToolsTest;
using namespace std::chrono_literals;

const char* const kRestartTitle = "Restart Program?";

// The base is built before these members, so the editor reference and the copy of the file are
// taken from a finished fixture, before a test changes anything.
struct EditCfgTest : ToolsTest {
    FrmEditCFG& editor = app.frmEditCFG;
    std::string configBefore = t.drives.read(kConfig);

    void open()
    {
        mnuEditCfg_Click(app);
        ASSERT_TRUE(editor.visible);
    }
    // The answer must be queued before the click, because the question comes up during it. Button
    // 0 saves and button 1 closes. A save whose write fails never gets to the question, so that
    // test clicks the button directly.
    void save(Answer restart)
    {
        t.dialogs.expect(kRestartTitle, restart);
        FrmEditCFG_Command1_Click(app, 0);
    }
};

TEST_F(EditCfgTest, OpensFilledFromTheSettingsWithTheChoicesOfEachList)
{
    // A value outside the list must still be shown as it is, not replaced by one of the choices.
    app.config.Settings[11] = "jordan"; // not among the choices
    // The menu changes setting 17 in memory, and the editor must show LASTSTA because it fills
    // from the settings in use.
    mnuLastSta_Click(app);
    open();
    for (int line = 1; line <= 20; ++line)
        EXPECT_EQ(editor.input(line).text, app.config.Settings[line]) << "line " << line;
    EXPECT_EQ(editor.input(17).text, "LASTSTA");
    EXPECT_EQ(editor.input(11).text, "jordan");
    EXPECT_EQ(editor.input(11).items, std::vector<std::string>({"NETWORK", "GPS", "MET", "SCS", "UDP", "KNORR", "JD"}));
    EXPECT_EQ(editor.input(21).text, "UTC");
    EXPECT_EQ(editor.Caption, "C:\\Morvane.cfg Current Settings");
}

TEST_F(EditCfgTest, SavesTwentyOneLinesAsTypedAndDropsATwentySecondLine)
{
    open();
    editor.input(1).text = "  Pelorin Spring  ";
    // A line's position tells which setting it is, so an empty value must still be written as an
    // empty line, or the later settings would move up by one.
    editor.input(9).text = "";
    editor.input(16).text = "Standard ";
    editor.input(21).text = "PDT";
    save(Answer::No);
    EXPECT_EQ(t.drives.read(kConfig), "  Pelorin Spring  \r\n0701JD\r\nQ:\\Pelorin\\2007\\0701\\Events\\\r\n"
                                      "Q:\\Pelorin\\2007\\0701\\Nav\\\r\nLabEvents.txt\r\nWatch.txt\r\n"
                                      "EventNumber.txt\r\nCurrPos.txt\r\n\r\nNETWORK\r\nNETWORK\r\n1\r\n"
                                      "4800,n,8,1\r\n$GPGGA\r\n$GPRMC\r\nStandard \r\nLASTEVENT\r\n"
                                      "CommentOpt.txt\r\nNUMERIC\r\nSHORT\r\nPDT\r\n");
    EXPECT_FALSE(editor.visible);
    EXPECT_FALSE(app.restartRequested);
    EXPECT_EQ(app.config.Settings[1], "Pelorin") << "the running program keeps its settings";
}

TEST_F(EditCfgTest, AnUntouchedSaveKeepsTheConfiguredClockAndOffersPstOnlyWhenNoneIsSet)
{
    open();
    save(Answer::No);
    // The file starts out with a line beyond the twenty-first, beginning LEFT OVER. Cutting the
    // old text there gives the bytes that an untouched save must write.
    std::string expected = configBefore.substr(0, configBefore.find("LEFT OVER"));
    EXPECT_EQ(t.drives.read(kConfig), expected);

    app.config.Settings[21] = "";
    open();
    EXPECT_EQ(editor.input(21).text, "PST");
    save(Answer::No);
    EXPECT_EQ(lines(kConfig).at(20), "PST");
}

TEST_F(EditCfgTest, TheRestartQuestionAndItsAnswers)
{
    open();
    save(Answer::Yes);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    const Message& asked = t.dialogs.shown[0];
    EXPECT_EQ(asked.text, "You have to restart the program to load the changes. Restart now? Y/N");
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    EXPECT_EQ(asked.icon, Icon::Critical);
    EXPECT_TRUE(app.restartRequested);
    EXPECT_FALSE(editor.visible);
}

TEST_F(EditCfgTest, CloseWindowWritesNothingAndAsksNothing)
{
    open();
    editor.input(1).text = "Changed";
    FrmEditCFG_Command1_Click(app, 1);
    EXPECT_FALSE(editor.visible);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(t.drives.read(kConfig), configBefore);
}

TEST_F(EditCfgTest, OpeningWhileOpenKeepsTheEditsAndReopeningFillsAfresh)
{
    open();
    editor.input(1).text = "Typed";
    // The second click on the menu only asks for the window to come to the front; filling the
    // inputs again would lose what was typed.
    mnuEditCfg_Click(app);
    EXPECT_TRUE(editor.bringToFront);
    EXPECT_EQ(editor.input(1).text, "Typed");

    FrmEditCFG_Command1_Click(app, 1);
    open();
    EXPECT_FALSE(editor.bringToFront);
    EXPECT_EQ(editor.input(1).text, "Pelorin");
    EXPECT_EQ(editor.input(10).items, std::vector<std::string>({"LOCAL", "NETWORK"}));
}

TEST_F(EditCfgTest, AFailingWriteIsTriedAgainThenReportedWithTheEditsKept)
{
    // Two failures are set up, so the third attempt succeeds after two waits of two seconds.
    t.files.failWrites(kConfig, 2);
    open();
    editor.input(1).text = "Pelorin Spring";
    save(Answer::No);
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>({2s, 2s}));
    EXPECT_EQ(lines(kConfig).at(0), "Pelorin Spring");

    // The records are emptied so that the second half counts only its own waits and messages.
    t.waits.waits.clear();
    t.dialogs.shown.clear();
    // Without a count the writes go on failing, and the save gives up after three waits.
    t.files.failWrites(kConfig);
    open();
    editor.input(1).text = "Pelorin Autumn";
    FrmEditCFG_Command1_Click(app, 0);
    EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>({2s, 2s, 2s}));
    EXPECT_EQ(messages(), std::vector<std::string>({"Unable to write C:\\Morvane\\Morvane.cfg. The settings were not "
                                                    "saved; they are still in the editor. Check the drive, then "
                                                    "press Update/Save again."}));
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(editor.input(1).text, "Pelorin Autumn");
    EXPECT_FALSE(app.restartRequested);
}

} // namespace
} // namespace morvane

/*
 * Checks how a new cruise number is carried into the folder paths and the running configuration.
 * One table test calls NewCruiseFolder directly; the fixture's tests open the configuration
 * editor, change its boxes and call the lost-focus handler by hand. Expected dialogs and their
 * answers are queued before the handler that asks runs. The checks then compare the editor's
 * boxes, the settings in memory and the file on disk, which change at different moments.
 */
#include "tools/edit_cfg.h"
#include "tools/new_cruise.h"
#include "tools_test.h"

namespace morvane {
namespace {

using testing::ToolsTest;

const char* const kNewCruiseTitle = "Enter the new cruise number as YYMMSS";

TEST(NewCruiseFolder, RewritesTheYearThenThePrefix)
{
    struct Case {
        const char* folder;
        const char* oldStudy;
        const char* newStudy;
        const char* expected;
    };
    // In the first row 07 gives the year 2007, which becomes 2008, and then the prefix 0701
    // becomes 0804. In the third, 2020 is both year and prefix: the year step leaves 2021, so no
    // 2020 remains to become 2111.
    const Case cases[] = {
        {"Q:\\Pelorin\\2007\\0701\\Events\\", "0701JD", "0804JD", "Q:\\Pelorin\\2008\\0804\\Events\\"},
        // Every occurrence; only the first four characters make the prefix.
        {"Q:\\2007\\0701\\0701JD\\", "0701JD", "0804NH", "Q:\\2008\\0804\\0804JD\\"},
        // The year goes first: what it rewrote is not taken for the prefix.
        {"Q:\\2020\\", "2020AB", "2111AB", "Q:\\2021\\"},
        // The same first four characters: nothing to rewrite.
        {"Q:\\Pelorin\\2007\\0701\\Events\\", "0701JD", "0701NH", "Q:\\Pelorin\\2007\\0701\\Events\\"},
        // Matches are exact, case and all.
        {"Q:\\cruise0701jd\\", "0701jd", "0804JD", "Q:\\cruise0804jd\\"},
        {"Q:\\Pelorin\\", "0701JD", "0804JD", "Q:\\Pelorin\\"},
        // An old designation without year and month names nothing to look for:
        // "20" alone would be found in every year of the folder.
        {"Q:\\Pelorin\\2026\\2612\\Events\\", "", "0804JD", "Q:\\Pelorin\\2026\\2612\\Events\\"},
        {"Q:\\Pelorin\\2026\\2612\\Events\\", "26", "0804JD", "Q:\\Pelorin\\2026\\2612\\Events\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewCruiseFolder(c.folder, c.oldStudy, c.newStudy), c.expected) << c.folder << " " << c.newStudy;
}

struct NewCruiseTest : ToolsTest {
    FrmEditCFG& editor = app.frmEditCFG;
    // The base fixture has already loaded the configuration, so the editor opens on the settings
    // of cruise 0701JD.
    NewCruiseTest() { mnuEditCfg_Click(app); }
    void leaveABox(int index = 1) { FrmEditCFG_Text1_LostFocus(app, index); }
};

TEST_F(NewCruiseTest, YesRewritesBothFoldersAndTakesTheNewCruiseIntoTheProgram)
{
    editor.input(2).text = "0804JD";
    t.dialogs.expect(kNewCruiseTitle, Answer::Yes);
    leaveABox(2);
    // messages() also empties the list of shown boxes, so the check after the next leaveABox sees
    // new ones only.
    ASSERT_EQ(messages(), std::vector<std::string>({"Setup new cruise? Y/N"}));
    EXPECT_EQ(editor.input(3).text, "Q:\\Pelorin\\2008\\0804\\Events\\");
    EXPECT_EQ(editor.input(4).text, "Q:\\Pelorin\\2008\\0804\\Nav\\");
    EXPECT_EQ(app.config.Settings[2], "0804JD");
    EXPECT_EQ(app.config.CruisePrefix, "0804");
    EXPECT_EQ(app.config.Settings[3], "Q:\\Pelorin\\2007\\0701\\Events\\") << "the folders wait for Update/Save";

    leaveABox(9);
    EXPECT_TRUE(t.dialogs.shown.empty()) << "the Study box now matches line 2";
    // lines() counts from 0 and Settings from 1, so index 1 here is the line held in Settings[2].
    EXPECT_EQ(lines(kConfig).at(1), "0701JD") << "only Update/Save writes the file";

    t.dialogs.expect("Restart Program?", Answer::No);
    FrmEditCFG_Command1_Click(app, 0);
    EXPECT_EQ(lines(kConfig).at(1), "0804JD");
    EXPECT_EQ(lines(kConfig).at(2), "Q:\\Pelorin\\2008\\0804\\Events\\");
}

TEST_F(NewCruiseTest, NoLeavesEverythingAndAsksAgainAtTheNextBox)
{
    editor.input(2).text = "0804JD";
    t.dialogs.expect(kNewCruiseTitle, Answer::No);
    leaveABox(2);
    EXPECT_EQ(editor.input(3).text, "Q:\\Pelorin\\2007\\0701\\Events\\");
    EXPECT_EQ(app.config.Settings[2], "0701JD");
    EXPECT_EQ(app.config.CruisePrefix, "0701");

    t.dialogs.expect(kNewCruiseTitle, Answer::No);
    leaveABox(5);
    // The first question was not cleared from the list, so the count covers both refusals.
    EXPECT_EQ(messages().size(), 2u);

    editor.input(2).text = "0701JD";
    leaveABox(5);
    EXPECT_TRUE(t.dialogs.shown.empty()) << "back to line 2: no question";
}

TEST_F(NewCruiseTest, AnUnchangedStudyAsksNothing)
{
    editor.input(3).text = "Q:\\Elsewhere\\";
    leaveABox(3);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(editor.input(3).text, "Q:\\Elsewhere\\");
}

} // namespace
} // namespace morvane

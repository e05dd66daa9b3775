/*
 * Tests the menu entries that hand a file to an outside program: the line file and comment options
 * to the text editor, the help page to a viewer. The scripted dialogs supply the file picks and
 * record the messages, and the launcher records what it was asked to open, so no program starts.
 * The choice of help page is also tested by itself, as a plain function of folder and event list.
 */
#include "tools/file_editors.h"
#include "tools/help_pages.h"
#include "tools/print_log.h"
#include "tools_test.h"

namespace morvane {
namespace {

using testing::ToolsTest;

TEST_F(ToolsTest, TheLineFileChosenGoesToTheEditorAsItStands)
{
    // A typed name reaches the editor as one argument, whatever it holds.
    const std::string chosen = "C:\\Morvane\\Line93 \"x\" & del *.txt";
    // The answers are used up in order: the first click gets the name, the second gets nullopt,
    // which stands for a cancelled dialog.
    t.dialogs.fileAnswers = {chosen, std::nullopt};
    mnuLineFileEdit_Click(app);
    EXPECT_EQ(t.dialogs.fileDialogFolders, std::vector<std::string>({"C:\\Morvane"}));
    EXPECT_EQ(t.launcher.editors, std::vector<std::string>({chosen}));

    mnuLineFileEdit_Click(app);
    EXPECT_EQ(t.launcher.editors.size(), 1u) << "a cancelled pick starts nothing";
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(ToolsTest, TheCommentOptionsFileOpensInTheEditor)
{
    // The blanks around the name must be gone from the path that reaches the editor.
    app.config.Settings[18] = "  CommentOpt.txt ";
    t.drives.write("C:\\Morvane\\CommentOpt.txt", "Station Type\r\n");
    mnuComments_Click(app);
    EXPECT_EQ(t.launcher.editors, std::vector<std::string>({"C:\\Morvane\\CommentOpt.txt"}));
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(ToolsTest, AMissingCommentOptionsFileOrEditorIsReported)
{
    app.config.Settings[18] = "NoSuchFile.txt";
    mnuComments_Click(app);
    // With no name set, only the program folder remains as the path, and the second message below
    // names just that folder.
    app.config.Settings[18] = "";
    mnuComments_Click(app);
    EXPECT_TRUE(t.launcher.editors.empty());

    t.drives.write("C:\\Morvane\\Line93.txt", "93.30\r\n");
    // From here the launcher refuses to start anything, so the message concerns the editor and not
    // a missing file.
    t.launcher.fails = true;
    t.dialogs.fileAnswers = {"C:\\Morvane\\Line93.txt"};
    mnuLineFileEdit_Click(app);
    EXPECT_EQ(messages(), std::vector<std::string>(
                              {"Unable to find C:\\Morvane\\NoSuchFile.txt", "Unable to find C:\\Morvane\\",
                               "Unable to start the text editor on C:\\Morvane\\Line93.txt. Start Morvane with "
                               "--editor PROGRAM to name the editor to use."}));
}

TEST(HelpPageFor, FollowsTheKindOfEventList)
{
    struct Case {
        const char* list;
        const char* page;
    };
    // The pages lie under the folder given as the first argument. The list's name picks the page:
    // CUFESBridgeEvents.txt holds two known words and gets cufes.html, while cufesEvents.txt
    // matches none in its case and falls back to index.html, as an empty path does.
    const Case cases[] = {
        {"C:\\Morvane\\LabEvents.txt", "C:\\Morvane\\help\\html\\lab.html"},
        {"C:\\Morvane\\CruiseEvents.txt", "C:\\Morvane\\help\\html\\lab.html"},
        {"C:\\Morvane\\CUFESEvents.txt", "C:\\Morvane\\help\\html\\cufes.html"},
        {"C:\\Morvane\\BridgeEvents.txt", "C:\\Morvane\\help\\html\\bridge.html"},
        {"C:\\Morvane\\AftControlEvents.txt", "C:\\Morvane\\help\\html\\bridge.html"},
        // Lab before CUFES before Bridge, and the names are matched in their case.
        {"C:\\Morvane\\LabCUFESEvents.txt", "C:\\Morvane\\help\\html\\lab.html"},
        {"C:\\Morvane\\CUFESBridgeEvents.txt", "C:\\Morvane\\help\\html\\cufes.html"},
        {"C:\\Morvane\\cufesEvents.txt", "C:\\Morvane\\help\\index.html"},
        {"C:\\Morvane\\MMammalEvents.txt", "C:\\Morvane\\help\\index.html"},
        {"", "C:\\Morvane\\help\\index.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageFor("C:\\Morvane\\", c.list), c.page) << c.list;
}

TEST_F(ToolsTest, HtmlHelpShowsThePageOfTheListInUseOrSaysItIsMissing)
{
    app.config.EventListPath = "C:\\Morvane\\CUFESEvents.txt";
    t.drives.write("C:\\Morvane\\help\\html\\cufes.html", "<html></html>\n");
    mnuNetwork_Click(app);
    EXPECT_EQ(t.launcher.documents, std::vector<std::string>({"C:\\Morvane\\help\\html\\cufes.html"}));
    EXPECT_TRUE(t.dialogs.shown.empty());

    // No bridge.html was written, so the menu must report the page it looked for and leave the
    // launcher's record at one document.
    app.config.EventListPath = "C:\\Morvane\\BridgeEvents.txt";
    mnuNetwork_Click(app);
    EXPECT_EQ(t.launcher.documents.size(), 1u);
    EXPECT_EQ(messages(), std::vector<std::string>({"Unable to find C:\\Morvane\\help\\html\\bridge.html\r\n\r\nThe "
                                                    "help pages belong in the help folder of C:\\Morvane\\."}));

    app.config.EventListPath = "C:\\Morvane\\CUFESEvents.txt";
    t.launcher.fails = true;
    mnuNetwork_Click(app);
    // Only the newest message is expected here, so messages() must not return the bridge message a
    // second time.
    EXPECT_EQ(messages(), std::vector<std::string>({"Unable to show the help page C:\\Morvane\\help\\html\\cufes.html: "
                                                    "no program to view it was found."}));
}

TEST_F(ToolsTest, PrintLogIsNotOfferedYet)
{
    mnuPrintLog_Click(app);
    // ASSERT ends the test here when no message came, before shown[0] is read.
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Under construction... Stay tuned.");
    EXPECT_EQ(t.dialogs.shown[0].title, "");
    EXPECT_EQ(t.dialogs.shown[0].buttons, Buttons::Ok);
}

} // namespace
} // namespace morvane

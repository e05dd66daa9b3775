#include "flows/startup.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvane {
namespace {

using testing::TestApp;

struct StartupTest : ::testing::Test {
    TestApp t;
    FrmActivity& w = t.app.frmActivity;

    StartupTest() { t.drives.copyFixture("startup", "C:\\Morvane\\"); }
    void remove(const char* name) { std::filesystem::remove(t.drives.c() / "Morvane" / name); }
    std::string retryMessage(const std::string& path) const
    {
        return path + " is causing a problem, refer to the Q reference Morvane drive for the correct values. Retrying "
                      "in case it is a temporary network glitch.";
    }
};

TEST_F(StartupTest, FillsTheButtonsInitialsAndPickersFromTheListFiles)
{
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_TRUE(t.dialogs.shown.empty()) << t.dialogs.shown.front().text;
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.Caption, "Pelorin 2612SH Morvane: Pelorin Event Log w/ GPS v0.1");
    EXPECT_EQ(w.Command1[0].text, "Start");

    const char* captions[] = {"CTD", "SECCHI", "", "PAIROVET", "MANTA", "BONGO", "TOWED ARRAY", "SONOBUOY"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(w.Command2[k].text, captions[k - 1]) << "Command2(" << k << ")";

    EXPECT_EQ(w.Combo2.items, (std::vector<std::string>{"JRB", "AMK", "DLW", "SEC", "TP", "MGH"}));
    EXPECT_EQ(w.Combo2.text, "JRB");
    const char* initials[] = {"JRB", "AMK", "DLW", "SEC"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.cmdInitials[i].text, initials[i]) << "cmdInitials(" << i << ")";

    EXPECT_EQ(w.Combo3.items, (std::vector<std::string>{"93.3", "90.0", "  86.7"}));
    EXPECT_EQ(w.Combo3.text, "93.3");
    EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "28.0", "30.0"}));
    EXPECT_EQ(w.Combo4.text, "26.7");
    EXPECT_EQ(w.frmSelectEvent.geometry.width, 220);
}

TEST_F(StartupTest, LaysOutTheGridsAndTheStatusBar)
{
    ASSERT_TRUE(LoadMainWindow(t.app));
    const Grid& grid = w.EventLog;
    EXPECT_EQ(grid.rows(), 2000);
    EXPECT_EQ(grid.cols(), 10);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 0);
    const char* headers[] = {"Evt#", "Line", "Sta", "Date", "Time", "Event", "Lat", "Lon", "Init", "Comments"};
    const int widths[] = {750, 750, 850, 1600, 1100, 4000, 1200, 1300, 700, 3000};
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(grid.cell(0, col), headers[col]);
        EXPECT_TRUE(grid.bold(0, col));
        EXPECT_EQ(grid.colWidth(col), widths[col]);
        EXPECT_EQ(grid.cell(1, col), "");
    }
    const Grid& editor = t.app.frmEventEdit.EventList;
    EXPECT_EQ(editor.cell(0, 0), "Num");
    EXPECT_EQ(editor.cell(0, 1), "Event");
    EXPECT_EQ(editor.cell(1, 0), "1");
    EXPECT_EQ(editor.cell(30, 0), "30");
    EXPECT_FALSE(t.app.frmEventEdit.visible);
    EXPECT_EQ(t.app.frmEventEdit.Caption, "C:\\Morvane\\LabEvents.txt  Event List");

    const char* panels[] = {"Current Status", "GPS status: ", "GPS status: ", "", "ACTIVITY SELECTED: ", "OrderOcc:"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(w.StatusBar1.text(n), panels[n - 1]) << "panel " << n;
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_EQ(w.Timer1.interval, 10000);
    EXPECT_TRUE(w.mnuStndLine.checked);
    EXPECT_TRUE(w.mnuAuto.checked);
    EXPECT_TRUE(w.mnuhtml.checked);
    EXPECT_TRUE(w.mnuLastEvent.checked);
}

TEST_F(StartupTest, MissingListFilesAreReportedInOrderOnceEach)
{
    for (const char* name : {"LabEvents.txt", "CommentOpt.txt", "Watch.txt", "Buttons.txt", "Lines.txt", "Line93.txt"})
        remove(name);
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{
                                     "Unable to find C:\\Morvane\\LabEvents.txt",
                                     "Unable to find C:\\Morvane\\CommentOpt.txt",
                                     "Unable to find C:\\Morvane\\Watch.txt",
                                     "Unable to find C:\\Morvane\\Buttons.txt",
                                     "Unable to find C:\\Morvane\\Lines.txt",
                                     "Unable to find C:\\Morvane\\Line93.txt",
                                 }));
    for (const auto& message : t.dialogs.shown)
        EXPECT_EQ(message.buttons, Buttons::Ok);
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.Command2[1].text, "CTD");
    EXPECT_EQ(w.Command2[8].text, "SONOBUOY DEPLOYED");
    EXPECT_EQ(w.cmdInitials[1].text, "W1");
    EXPECT_EQ(w.Combo3.text, "");
    EXPECT_TRUE(w.Combo3.items.empty());
    EXPECT_TRUE(w.Combo2.items.empty());
}

TEST_F(StartupTest, AReadThatFailsTwiceIsRetriedFromTheEventEditor)
{
    t.files.failReads("C:\\Morvane\\Watch.txt", 2);
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{retryMessage("C:\\Morvane\\Watch.txt"),
                                                           retryMessage("C:\\Morvane\\Watch.txt")}));
    EXPECT_EQ(t.waits.waits,
              (std::vector<std::chrono::milliseconds>{std::chrono::seconds(1), std::chrono::seconds(1)}));
    EXPECT_EQ(t.files.readsOf("C:\\Morvane\\Watch.txt"), 3);
    EXPECT_EQ(w.Combo2.items.size(), 6u);
    EXPECT_EQ(w.Command2[4].text, "PAIROVET");
}

TEST_F(StartupTest, AFailureThatPersistsIsNamedAndStartUpGoesOn)
{
    t.files.failReads("C:\\Morvane\\Buttons.txt");
    ASSERT_TRUE(LoadMainWindow(t.app));
    const auto texts = t.dialogs.texts();
    ASSERT_EQ(texts.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[static_cast<std::size_t>(i)], retryMessage("C:\\Morvane\\Buttons.txt"));
    EXPECT_EQ(texts[3], "Unable to read C:\\Morvane\\Buttons.txt. Morvane goes on without it; check the file and "
                        "restart the program.");
    EXPECT_EQ(t.waits.waits.size(), 3u);
    EXPECT_EQ(w.Command2[3].text, "PRPOOS");
    EXPECT_EQ(w.Combo3.text, "93.3");
    EXPECT_EQ(w.Combo2.items.size(), 6u);
    EXPECT_TRUE(w.visible);
}

TEST_F(StartupTest, WithoutTheEventListAFailureIsNotRetried)
{
    remove("LabEvents.txt");
    t.files.failReads("C:\\Morvane\\Line93.txt");
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_EQ(t.dialogs.texts(),
              (std::vector<std::string>{"Unable to find C:\\Morvane\\LabEvents.txt",
                                        "Unable to read C:\\Morvane\\Line93.txt. Morvane goes on without it; check the "
                                        "file and restart the program."}));
    EXPECT_TRUE(t.waits.waits.empty());
    EXPECT_EQ(w.Combo3.text, "93.3");
    EXPECT_EQ(w.Combo4.text, "");
}

struct MissingConfigurationTest : ::testing::Test {
    TestApp t;
};

TEST_F(MissingConfigurationTest, DecliningTheStarterFolderEndsCleanly)
{
    t.dialogs.expect("Morvane.cfg not found", Answer::No);
    EXPECT_FALSE(LoadMainWindow(t.app));
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    const std::string& text = t.dialogs.shown[0].text;
    EXPECT_NE(text.find("Unable to find C:\\Morvane\\Morvane.cfg"), std::string::npos) << text;
    EXPECT_NE(text.find((t.drives.c() / "Morvane").string()), std::string::npos) << text;
    EXPECT_FALSE(t.drives.exists("C:\\Morvane\\"));
    EXPECT_FALSE(t.app.frmActivity.visible);
}

TEST_F(MissingConfigurationTest, TheStarterFolderIsCreatedAndLoaded)
{
    t.dialogs.expect("Morvane.cfg not found", Answer::Yes);
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
    for (const char* name : {"Morvane.cfg", "Buttons.txt", "Watch.txt", "Lines.txt", "Line93.txt", "CommentOpt.txt",
                             "StationList113.csv", "CruiseEvents.txt", "AncillaryEvents.txt"})
        EXPECT_TRUE(t.drives.exists(std::string("C:\\Morvane\\") + name)) << name;
    EXPECT_EQ(t.app.frmActivity.Caption, "Pelorin 2612SH Morvane: Pelorin Event Log w/ GPS v0.1");
    EXPECT_EQ(t.app.frmActivity.Combo2.items.size(), 6u);
    EXPECT_TRUE(t.app.frmActivity.visible);
}

TEST_F(MissingConfigurationTest, AnUnreadableFileIsNeverOverwritten)
{
    t.drives.write("C:\\Morvane\\Morvane.cfg", "Mine\r\n");
    t.drives.write("C:\\Morvane\\Buttons.txt", "MY CTD\r\n");
    t.files.failReads("C:\\Morvane\\Morvane.cfg");
    t.dialogs.expect("Morvane.cfg cannot be read", Answer::Yes);
    EXPECT_FALSE(LoadMainWindow(t.app));
    ASSERT_EQ(t.dialogs.shown.size(), 2u);
    EXPECT_EQ(t.dialogs.shown[1].title, "Morvane cannot start");
    EXPECT_EQ(t.drives.read("C:\\Morvane\\Morvane.cfg"), "Mine\r\n");
    EXPECT_EQ(t.drives.read("C:\\Morvane\\Buttons.txt"), "MY CTD\r\n");
    EXPECT_TRUE(t.drives.exists("C:\\Morvane\\Watch.txt"));
}

} // namespace
} // namespace morvane

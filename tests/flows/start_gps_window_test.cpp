#include "logger.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "flows/gps_window.h"
#include "flows/position_poll.h"
#include "nav_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

const char* kStartQuestion = "Press OK to Start, Cancel to config comm port";

TEST(StartWithGps, TheGpsAndUdpSourcesShowTheSerialWindowInsteadOfTheMainWindow)
{
    // The second source has blanks and small letters, so it also proves the clean-up of the
    // setting: " udp " has to end up as UDP.
    for (const char* source : {"GPS", " udp "}) {
        SCOPED_TRACE(source);
        Logger logger;
        logger.app.config.Settings[11] = source;
        logger.start();
        const FrmCommCheck& f = logger.app.frmCommCheck;
        EXPECT_TRUE(f.loaded);
        EXPECT_TRUE(f.visible);
        EXPECT_FALSE(logger.w.visible);
        EXPECT_EQ(logger.app.nav.PositionSource, ToUpper(Trim(source)));
        EXPECT_TRUE(logger.w.mnuAuto.checked);
        // True for the UDP pass and false for the GPS one, so the window's option has to follow
        // the setting.
        EXPECT_EQ(f.Option1[FrmCommCheck::kUdp].value, std::string(source) != "GPS");
        EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");

        frmCommCheck_Command2_Click(logger.app);
        EXPECT_FALSE(f.visible);
        EXPECT_TRUE(f.loaded) << "hidden, not unloaded";
        EXPECT_TRUE(logger.w.visible);
    }

    // The counterpart with the settings untouched: the serial window is not even loaded.
    Logger network;
    network.start();
    EXPECT_FALSE(network.app.frmCommCheck.loaded);
    EXPECT_TRUE(network.w.visible);
}

TEST(StartWithGps, YesterdaysPositionFileWaitsForTheGpsInputBeforeItCountsAsStale)
{
    Logger logger;
    logger.app.config.Settings[11] = "GPS";
    logger.start();
    const std::string& path = logger.app.config.PositionFilePath;
    // The date reads day, month, year: 221226 is 22 December 2026.
    logger.drives.write(path, testing::Fix("221226", "183001"));
    // Starting has already shown a dialog, so the poll is judged by whether this count grows.
    const std::size_t shown = logger.dialogs.shown.size();
    PollPosition(logger.app);
    EXPECT_EQ(logger.dialogs.shown.size(), shown) << "GO can be pressed first";
    EXPECT_EQ(logger.w.StatusBar1.text(2), "GPS Status: WAITING");
    EXPECT_EQ(logger.w.Text1[3].text, "-99.00000");

    // One second past the grace period, the same old file is no longer excused as waiting and the
    // poll asks. Cancel then gives up the GPS source, leaving SELECT.
    logger.clock.advance(kFeedGrace + std::chrono::seconds(1));
    logger.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    PollPosition(logger.app);
    EXPECT_EQ(logger.app.nav.PositionSource, "SELECT");
}

TEST(StartWithGps, CancelLoadsAndShowsTheSerialWindowAndStartsTheLogger)
{
    Logger logger;
    logger.dialogs.expect(kStartQuestion, Answer::Cancel);
    Command1_Click(logger.app, 0);
    EXPECT_TRUE(logger.app.frmCommCheck.visible);
    // A filled field shows that the form's load ran, not merely that the window was made visible.
    EXPECT_EQ(logger.app.frmCommCheck.Text2[0].text, "$GPGGA");
    EXPECT_TRUE(logger.w.visible) << "line 11 NETWORK keeps the main window";
    EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");
}

TEST(StartWithGps, OkWhileTheGpsIsNotCollectedOffersTheSerialWindow)
{
    const char* question = "GPS not logging, return to activate?";
    Logger back;
    back.app.nav.PositionSource = "GPS";
    back.dialogs.expect(kStartQuestion, Answer::Ok);
    back.dialogs.expect(question, Answer::Yes);
    Command1_Click(back.app, 0);
    // Index 0 is the start question, so the GPS question is the second dialog.
    const Message& asked = back.dialogs.shown.at(1);
    EXPECT_EQ(asked.text, "GPS is not started, return to GPS startup form? Y/N");
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    EXPECT_EQ(asked.icon, Icon::Critical);
    EXPECT_TRUE(back.app.frmCommCheck.visible);
    EXPECT_EQ(back.w.Command1[0].text, "Start") << "no common exit";
    EXPECT_TRUE(back.waits.waits.empty());
    // Yes leaves the start before anything is taken from the shared drive: the number file still
    // holds 57 and the button still says Start.
    EXPECT_EQ(back.file("Q:\\Events\\EventNumber.txt"), "57\r\n") << "no event number taken";

    Logger on;
    on.app.nav.PositionSource = "UDP";
    on.dialogs.expect(kStartQuestion, Answer::Ok);
    // No starts the logger without a running input and leaves the serial window hidden.
    on.dialogs.expect(question, Answer::No);
    Command1_Click(on.app, 0);
    EXPECT_EQ(on.w.Command1[0].text, "RECORD EVENT");
    EXPECT_FALSE(on.app.frmCommCheck.visible);

    // Collecting: nothing to ask, also after a Stop and a new GO.
    Logger collecting;
    // GO comes before the start here, so the single dialog counted at the end is the start
    // question itself.
    collecting.app.nav.PositionSource = "GPS";
    ShowCommCheck(collecting.app);
    frmCommCheck_btnGo_Click(collecting.app);
    ASSERT_TRUE(collecting.app.nav.input.GpsRunning);
    collecting.start();
    EXPECT_EQ(collecting.w.Command1[0].text, "RECORD EVENT");
    EXPECT_EQ(collecting.dialogs.shown.size(), 1u);
}

TEST(StartWithGps, AfterAStopTheQuestionIsAskedAgain)
{
    Logger logger;
    logger.app.nav.PositionSource = "GPS";
    ShowCommCheck(logger.app);
    frmCommCheck_btnGo_Click(logger.app);
    // The second GO stops the input again, which the caption confirms before the start button is
    // tried.
    frmCommCheck_btnGo_Click(logger.app);
    ASSERT_EQ(logger.app.frmCommCheck.btnGo.text, "Go");
    logger.dialogs.expect(kStartQuestion, Answer::Ok);
    logger.dialogs.expect("GPS not logging, return to activate?", Answer::Yes);
    Command1_Click(logger.app, 0);
    EXPECT_EQ(logger.w.Command1[0].text, "Start");
}

TEST(SerialWindowMenu, ComPortSettingsShowsTheWindowAndRaisesItWhenShown)
{
    Logger logger;
    mnuComSet_Click(logger.app);
    FrmCommCheck& f = logger.app.frmCommCheck;
    EXPECT_TRUE(f.visible);
    EXPECT_FALSE(f.bringToFront);
    // Typed text would be lost if the second menu click loaded the form again, so its survival
    // shows that the window was just raised.
    f.Text1.text = "typed";
    mnuComSet_Click(logger.app);
    EXPECT_TRUE(f.bringToFront);
    EXPECT_EQ(f.Text1.text, "typed") << "loaded once";
}

TEST(QuitButton, ClosesTheGpsPortAndUnloadsTheSerialWindow)
{
    Logger logger;
    logger.start();
    ShowCommCheck(logger.app);
    frmCommCheck_btnGo_Click(logger.app);
    // Asserted first, since a port that never opened would make the closed check after quitting
    // meaningless.
    ASSERT_TRUE(logger.serial.isOpen());
    logger.dialogs.expect("Close Program? Y/N", Answer::Yes);
    Command1_Click(logger.app, 2);
    EXPECT_TRUE(logger.app.ending);
    EXPECT_FALSE(logger.serial.isOpen());
    EXPECT_FALSE(logger.app.frmCommCheck.loaded);
    EXPECT_FALSE(logger.app.frmCommCheck.visible);
    // The form's timer has to stop with the port, so that it does not go on firing for an unloaded
    // window.
    EXPECT_FALSE(logger.app.frmCommCheck.Timer1.enabled);
    EXPECT_FALSE(logger.app.nav.input.GpsRunning);
}

} // namespace
} // namespace morvane

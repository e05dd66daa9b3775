// The shared drive away altogether (its server gone: every request fails):
// the window keeps its clock, counts its looks, says so plainly, records at
// once on this computer, and forwards once the drive is back.
#include "flows/position_poll.h"
#include "flows/waiting_events.h"
#include "logger.h"
#include "nav_app.h"
#include "occurrences.h"

namespace morvane {
namespace {

struct DriveAway : ::testing::Test {
    testing::Logger logger;
    App& app = logger.app;
    FrmActivity& w = logger.w;

    void SetUp() override
    {
        logger.drives.write("Q:\\Events\\CurrPos.txt", testing::Fix("231226", "183000"));
        logger.start();
        w.mnuAuto.checked = true;
        PollPosition(app);
        ASSERT_EQ(w.StatusBar1.text(2), "GPS Status: GOOD");
        logger.files.takeAway("Q:\\");
    }
    void tick()
    {
        logger.clock.advance(std::chrono::seconds(15));
        PollPosition(app);
    }
};

TEST_F(DriveAway, TheClockRunsTheLooksAreCountedAndThePanelsSaySo)
{
    const auto waitsBefore = logger.waits.waits.size();
    const auto shownBefore = logger.dialogs.shown.size();
    for (int look = 1; look <= 8; ++look) {
        tick();
        const LocalTime now = logger.clock.now();
        EXPECT_EQ(w.Text1[2].text, FormatLongTime(now));
        const std::string& panel = w.StatusBar1.text(1);
        EXPECT_NE(panel.find("The shared drive Q:\\Events\\ is away: events are saved on this computer"),
                  std::string::npos)
            << panel;
        EXPECT_NE(panel.find("Unable to find Event Number file...Retry " + std::to_string(look) + "."),
                  std::string::npos)
            << panel;
        // No position is shown as one: a recording asks about it.
        EXPECT_EQ(w.Text1[3].text, "-99.00000");
        EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: NO DATA");
    }
    // The window stays the operator's: no wait, no question in any tick.
    EXPECT_EQ(logger.waits.waits.size(), waitsBefore);
    EXPECT_EQ(logger.dialogs.shown.size(), shownBefore);
    EXPECT_TRUE(w.Command1[0].enabled);
}

TEST_F(DriveAway, ARecordingSavesOnThisComputerAtOnceAndReachesEveryLogWhenTheDriveIsBack)
{
    // Away for two polls: an outage, not a moment's failure.
    tick();
    tick();
    logger.fix("10:31:00", "18:31:00");
    logger.dialogs.shown.clear();
    const auto waitsBefore = logger.waits.waits.size();
    logger.record();
    EXPECT_EQ(logger.dialogs.texts(),
              (std::vector<std::string>{"Unable to write to Network Drive!  Saved locally (C:\\Morvane\\Journal.txt). "
                                        "Q:\\Events\\EventNumber.txt: the drive did not answer; the event gets its "
                                        "number and goes to the logs when the drive takes it."}));
    // Only the button's own 2 seconds after a recording.
    EXPECT_EQ(std::vector<std::chrono::milliseconds>(
                  logger.waits.waits.begin() + static_cast<std::ptrdiff_t>(waitsBefore), logger.waits.waits.end()),
              std::vector<std::chrono::milliseconds>{std::chrono::seconds(2)});
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    EXPECT_TRUE(w.Command1[0].enabled);
    EXPECT_EQ(app.recording.JournalPending, 1);

    tick(); // still away: nothing is forwarded, nothing asked
    EXPECT_EQ(app.recording.JournalPending, 1);
    logger.files.takeAway("");
    tick();
    EXPECT_EQ(app.recording.JournalPending, 0);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    for (const char* log : {"Q:\\Events\\2612SHEvents.csv", "C:\\Morvane\\2612SHEvents.csv"})
        EXPECT_EQ(testing::Occurrences(logger.file(log), "2612SH,58,"), 1) << log;
    EXPECT_EQ(w.StatusBar1.text(1).find("is away"), std::string::npos) << w.StatusBar1.text(1);
}

TEST_F(DriveAway, AMomentsFailureIsNoOutageAndTheRecordingTriesAgain)
{
    // A share's client that failed a poll's look and the recording's first
    // request while another computer wrote, then answers again.
    tick();
    logger.fix("10:31:00", "18:31:00");
    logger.dialogs.shown.clear();
    logger.waits.onWait = [&] { logger.files.takeAway(""); };
    logger.record();
    EXPECT_TRUE(logger.dialogs.shown.empty()) << logger.dialogs.texts().front();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(testing::Occurrences(logger.file("Q:\\Events\\2612SHEvents.csv"), "2612SH,58,"), 1);
    EXPECT_EQ(app.recording.JournalPending, 0);
}

TEST_F(DriveAway, EveryStageButtonGivesBackAMainButtonLeftAtSavingEvent)
{
    for (const int stage : {4, 5, 6, 7}) {
        logger.files.takeAway("");
        // A drive that answers but fails every read: the operator gives up.
        logger.files.failReads("Q:\\Events\\EventNumber.txt");
        logger.fix("10:31:0" + std::to_string(stage), "18:31:0" + std::to_string(stage));
        logger.dialogs.expect("Unable to READ from the server!", Answer::No);
        logger.record();
        ASSERT_EQ(w.Command1[0].text, "Saving Event") << stage;
        logger.files.failReads("Q:\\Events\\EventNumber.txt", 0);
        logger.files.takeAway("Q:\\");
        tick();
        Command1_Click(app, stage);
        EXPECT_EQ(w.Command1[0].text, "RECORD EVENT") << stage;
        EXPECT_TRUE(w.Command1[0].enabled) << stage;
    }
}

} // namespace
} // namespace morvane

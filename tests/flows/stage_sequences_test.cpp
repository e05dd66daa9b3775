/*
 * Walks the main window through whole activities, from the button that picks one to the recording
 * that ends it. A button fills the Event box, a recording logs what the box holds, and the window
 * then advances, clears or keeps the box for the next recording. Steps within a test therefore
 * build on one another, and their order matters. The checks cover both the state left in the
 * window and the last row written to the local log.
 */
#include "ground/event_table.h"
#include "logger.h"
#include "flows/activity_stages.h"
#include "flows/what_act_clicks.h"
#include "logging/event_record.h"

namespace morvane {
namespace {

using testing::Logger;

// After each recording: the Event box, the activity, the stage buttons
// underlined (4 to 7, "-" for none) and what the local event log got.
struct After {
    // The box after the recording, so it may already name the next stage: recording CTD DEPLOYED
    // leaves CTD AT DEPTH here.
    const char* eventBox;
    const char* activity;
    const char* stageUnderlines;
    // Can differ from the window's activity: the final CTD recording clears that one, yet its row
    // is still logged under CTD.
    const char* loggedActivity;
    const char* loggedEvent;
};

struct StageSequencesTest : ::testing::Test {
    Logger logger;
    FrmActivity& w = logger.w;
    App& app = logger.app;
    int minute = 0;

    StageSequencesTest() { logger.start(); }

    void record()
    {
        ++minute;
        // Gives every recording its own fix time: the first is 10:01:00 local and 18:01:00 UTC.
        // The minute is not carried into the hour, so a test has to stay below 60 recordings.
        const std::string mm = (minute < 10 ? "0" : "") + std::to_string(minute);
        logger.fix("10:" + mm + ":00", "18:" + mm + ":00");
        logger.record();
        // The caption is back once the recording has finished. A failed ASSERT leaves this helper
        // but not the test that called it.
        ASSERT_EQ(w.Command1[0].text, "RECORD EVENT");
    }
    std::string stageUnderlines() const
    {
        std::string marks;
        // The position in the string stands for the button as well as the digit: with button 5
        // alone underlined the result is "-5--".
        for (int i = 4; i <= 7; ++i)
            marks += app.frmActivity.Command1[i].underline ? char('0' + i) : '-';
        return marks;
    }
    // The Activity and Event fields of the last row of the local event log.
    std::pair<std::string, std::string> lastLogged() const
    {
        // Needs an earlier recording, because back() requires at least one row.
        const auto rows = SplitLines(logger.file("C:\\Morvane\\2612SHEvents.csv"));
        const Event logged = EventOfRow(rows.back());
        return {logged.activity, logged.event};
    }
    void recordAndCheck(const After& expected)
    {
        record();
        // Names the event in the failures below, as a test may call this several times. Failures
        // inside record() come before it and go without the name.
        SCOPED_TRACE(std::string("recorded ") + expected.loggedEvent);
        EXPECT_EQ(w.Combo1.text, expected.eventBox);
        EXPECT_EQ(app.events.CurrentActivity, expected.activity);
        EXPECT_EQ(stageUnderlines(), expected.stageUnderlines);
        EXPECT_EQ(lastLogged(),
                  std::make_pair(std::string(expected.loggedActivity), std::string(expected.loggedEvent)));
        // The panel follows the box after the recording, so a finished activity leaves the label
        // with nothing behind it.
        EXPECT_EQ(w.StatusBar1.text(5), std::string("ACTIVITY SEL: ") + expected.eventBox);
    }
};

TEST_F(StageSequencesTest, ACtdCastIsDeployedAtDepthAndRecovered)
{
    // Start-up shows the list's first entry, which already names the CTD:
    // the button keeps it and sets no stage cue.
    ASSERT_EQ(w.Combo1.text, "CTD DEPLOYED");
    Command2_Click(app, 1);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    EXPECT_EQ(stageUnderlines(), "----");
    EXPECT_TRUE(w.Command1[5].enabled);
    // The cue moves from button 5 to button 6 as the cast goes on, then disappears when the
    // recovery clears the box and the activity.
    recordAndCheck({"CTD AT DEPTH", "CTD", "-5--", "CTD", "CTD DEPLOYED"});
    recordAndCheck({"CTD RECOVERED", "CTD", "--6-", "CTD", "CTD AT DEPTH"});
    recordAndCheck({"", "", "----", "CTD", "CTD RECOVERED"});
    EXPECT_FALSE(w.Command2[1].underline);
    EXPECT_EQ(w.Command2[1].geometry.height, 90);
}

TEST_F(StageSequencesTest, ANetTowIsDeployedAndRecovered)
{
    Command2_Click(app, 6);
    EXPECT_EQ(w.Combo1.text, "BONGO DEPLOYED");
    EXPECT_TRUE(w.Command2[6].underline);
    EXPECT_EQ(w.Command2[6].geometry.height, 100);
    // A net tow has no depth stage: the cue goes straight to button 6, and the second recording
    // ends the activity.
    recordAndCheck({"BONGO RECOVERED", "BONGO", "--6-", "BONGO", "BONGO DEPLOYED"});
    recordAndCheck({"", "", "----", "BONGO", "BONGO RECOVERED"});
    EXPECT_FALSE(w.Command2[6].underline);
    EXPECT_EQ(w.Command2[6].geometry.height, 90);
}

TEST_F(StageSequencesTest, ASonobuoyStaysDeployedAndLosesItsCues)
{
    w.Command2[8].text = "SONOBUOY"; // the fixture's Buttons.txt
    Command2_Click(app, 8);
    EXPECT_EQ(w.Combo1.text, "SONOBUOY DEPLOYED");
    EXPECT_TRUE(w.Command2[8].underline);
    EXPECT_EQ(stageUnderlines(), "----");
    // No recovery follows a sonobuoy, so the box and activity stay, and the next recording logs
    // another deployment without a new click.
    recordAndCheck({"SONOBUOY DEPLOYED", "SONOBUOY", "----", "SONOBUOY", "SONOBUOY DEPLOYED"});
    EXPECT_FALSE(w.Command2[8].underline);
    recordAndCheck({"SONOBUOY DEPLOYED", "SONOBUOY", "----", "SONOBUOY", "SONOBUOY DEPLOYED"});
}

TEST_F(StageSequencesTest, TheStationButtonAlternatesArrivalAndDeparture)
{
    Command1_Click(app, 7);
    EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
    EXPECT_EQ(stageUnderlines(), "---7");
    recordAndCheck({"STATION ARRIVAL", "STATION", "----", "STATION", "STATION ARRIVAL"});
    // Recording the arrival changes the button's caption but not the box, so the departure needs a
    // click of its own before it can be recorded.
    EXPECT_EQ(w.Command1[7].text, "STATION DEPARTURE");

    Command1_Click(app, 7);
    EXPECT_EQ(w.Combo1.text, "STATION DEPARTURE");
    record();
    EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
    EXPECT_EQ(w.Command1[7].text, "STATION ARRIVAL");
    EXPECT_EQ(app.events.CurrentActivity, "STATION");
    EXPECT_EQ(stageUnderlines(), "----");
    EXPECT_EQ(lastLogged(), std::make_pair(std::string("STATION"), std::string("STATION DEPARTURE")));
}

TEST_F(StageSequencesTest, AnAncillaryEventStaysAndIsNamedFromItsText)
{
    Command2_Click(app, 9);
    frmWhatAct_Command1_Click(app, 2);
    EXPECT_EQ(w.Combo1.text, "ADCP-EK60 ACQ STARTED");
    // The window keeps ANCILLARY as its activity while the log gets ADCP, taken from the event's
    // text.
    recordAndCheck({"ADCP-EK60 ACQ STARTED", "ANCILLARY", "----", "ADCP", "ADCP-EK60 ACQ STARTED"});

    Command2_Click(app, 9);
    frmWhatAct_Command1_Click(app, 0);
    record();
    EXPECT_EQ(w.Combo1.text, "UW pH SAMPLE") << "a sample never advances";
    EXPECT_EQ(app.events.CurrentActivity, "ANCILLARY");
    // The sample is logged under Ancillary in mixed case, unlike the window's ANCILLARY, and the
    // comparison is case-sensitive.
    EXPECT_EQ(lastLogged(), std::make_pair(std::string("Ancillary"), std::string("UW pH SAMPLE")));
}

} // namespace
} // namespace morvane

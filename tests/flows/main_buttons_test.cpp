/*
 * Runs the main window's buttons from the start question to recording an event with a typed
 * number. Start applies three configuration lines, Settings[21] for the clock, Settings[11] for
 * the source and Settings[16] for the method, and brings up the next event number, 58. A stage
 * button pressed before the start runs that sequence too, so its test queues the start question.
 * The handlers share the Logger's app state, and the tests read the results from the window, the
 * configuration and the event files.
 */
#include "flows/event_number_box.h"
#include "logger.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

TEST(StartSequence, AppliesTheClockSourceAndLineStaLines)
{
    // Clock and method must match in exact case: "utc" selects option 0 and "calculate" falls back
    // to the standard menu. The source is trimmed and its case ignored, so " Jordan " gives "SCS".
    // GPS, KNORR and NETWORK turn Auto Fill on, while SCS and MET leave it off.
    const struct {
        const char* clock;
        const char* source;
        const char* method;
        int clockOption;
        const char* positionSource;
        bool autoFill;
        bool standard, calculated, selected;
    } cases[] = {
        {"PDT", "gps", "CALCULATE", 1, "GPS", true, false, true, false},
        {"UTC", " Jordan ", "STANDARD", 2, "SCS", false, true, false, false},
        {"utc", "MET", "calculate", 0, "MET", false, true, false, false},
        {"PST", "JD", "SELECT", 0, "", false, false, false, true},
        {"", "KNORR", "", 0, "KNORR", true, true, false, false},
        {"", "NETWORK", "", 0, "NETWORK", true, true, false, false},
    };
    for (const auto& c : cases) {
        Logger logger;
        auto& s = logger.app.config.Settings;
        s[21] = c.clock;
        s[11] = c.source;
        s[16] = c.method;
        logger.w.mnuAuto.checked = false;
        logger.start();
        const FrmActivity& w = logger.w;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.optPST[k].value, k == c.clockOption) << c.clock;
        // The method "SELECT" overrides whatever source is configured, so the empty source in the
        // JD row is not compared.
        const std::string expectedSource = std::string(c.method) == "SELECT" ? "SELECT" : c.positionSource;
        EXPECT_EQ(logger.app.nav.PositionSource, expectedSource) << c.source;
        EXPECT_EQ(w.mnuAuto.checked, c.autoFill) << c.source;
        EXPECT_EQ(w.mnuStndLine.checked, c.standard) << c.method;
        EXPECT_EQ(w.mnuCalcLine.checked, c.calculated) << c.method;
        EXPECT_EQ(w.mnuSelectLine.checked, c.selected) << c.method;
        EXPECT_EQ(logger.app.survey.ManualLineSta, c.selected);
        EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
        EXPECT_EQ(w.Command1[0].toolTip, "Saves the event number and all data displayed into the Cruise events log.");
        EXPECT_EQ(w.StatusBar1.text(1), "Auto/Network Mode Enabled - Press OK to load Current Position.");
    }
}

TEST(StartSequence, CancelStillStartsTheLogger)
{
    // Cancel declines only the port setup; the record caption and number 58 show that the start
    // sequence still ran.
    Logger logger;
    logger.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Cancel);
    Command1_Click(logger.app, 0);
    EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");
    EXPECT_EQ(logger.w.Text1[5].text, "58");
}

TEST(StageButtons, WriteTheActivitysStageAndStartTheLogger)
{
    Logger logger;
    // The stage text is built from the current activity, so "CTD" and button 4 give "CTD
    // DEPLOYED".
    logger.app.events.CurrentActivity = "CTD";
    logger.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    Command1_Click(logger.app, 4);
    const FrmActivity& w = logger.w;
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    EXPECT_EQ(w.StatusBar1.text(5), "Activity Sel: CTD DEPLOYED");
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    EXPECT_EQ(w.Text1[5].text, "58");
    const char* stages[] = {"CTD AT DEPTH", "CTD RECOVERED"};
    // Buttons 5 and 6 map to stages[0] and stages[1]. The inner loop includes button 7, so the
    // underline must move within the whole row and stay on one button.
    for (int i = 5; i <= 6; ++i) {
        Command1_Click(logger.app, i);
        EXPECT_EQ(w.Combo1.text, stages[i - 5]);
        for (int j = 4; j <= 7; ++j)
            EXPECT_EQ(w.Command1[j].underline, j == i);
    }
    // Every press holds the window for two seconds; nothing is recorded.
    EXPECT_EQ(logger.waits.waits, std::vector<std::chrono::milliseconds>(3, std::chrono::seconds(2)));
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
}

TEST(StationButton, AlternatesArrivalAndDeparture)
{
    Logger logger;
    logger.start();
    FrmActivity& w = logger.w;
    // Underlined beforehand to show that the station button clears the mark on the other row of
    // buttons.
    w.Command2[7].underline = true;
    // The third press shows that a departure turns back into an arrival.
    const char* expected[] = {"STATION ARRIVAL", "STATION DEPARTURE", "STATION ARRIVAL"};
    for (const char* text : expected) {
        Command1_Click(logger.app, 7);
        EXPECT_EQ(w.Combo1.text, text);
        EXPECT_EQ(w.StatusBar1.text(5), std::string("ACTIVITY SEL: ") + text);
        EXPECT_TRUE(w.Command1[7].underline);
    }
    EXPECT_FALSE(w.Command2[7].underline);
    EXPECT_EQ(logger.app.events.CurrentActivity, "STATION");
}

TEST(StationButton, InManualModeAsksInsteadOfTurningToDeparture)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        Logger logger;
        logger.start();
        FrmActivity& w = logger.w;
        logger.app.survey.ManualLineSta = true;
        // 90.0 differs from the 93.3 in the picker, so a switch to the standard line is visible in
        // Combo3.
        logger.app.survey.StandardLine = "90.0";
        logger.app.survey.StandardStation = "60.0";
        w.mnuStndLine.checked = false;
        w.mnuSelectLine.checked = true;
        // With an arrival already showing, a press outside manual mode would turn to departure.
        // Here both answers must keep the arrival; No changes only the line and station mode.
        w.Combo1.text = "STATION ARRIVAL";
        logger.app.config.Settings[16] = "SELECT";
        logger.dialogs.expect("Manual Line.Sta Select Mode is ON!", answer);
        Command1_Click(logger.app, 7);
        EXPECT_EQ(logger.dialogs.shown.back().text,
                  "Line.Sta Mode Is Set To \"Manual\" using Line Sta picked manually, if OK click \"Yes\", otherwise "
                  "\"No\" sets nearest standard Line.Sta mode.");
        EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
        EXPECT_EQ(w.Command1[7].text, "STATION ARRIVAL");
        const bool no = answer == Answer::No;
        EXPECT_EQ(logger.app.survey.ManualLineSta, !no);
        EXPECT_EQ(w.mnuStndLine.checked, no);
        EXPECT_EQ(w.mnuSelectLine.checked, !no);
        EXPECT_EQ(w.Combo3.text, no ? "90.0" : "93.3");
        EXPECT_EQ(logger.app.config.Settings[16], no ? "STANDARD" : "SELECT");
    }
}

TEST(QuitButton, AsksAndEndsTheProgramOnYes)
{
    Logger logger;
    // No must leave the program running. Only Yes sets the ending flag and stops Timer1.
    logger.dialogs.expect("Close Program? Y/N", Answer::No);
    Command1_Click(logger.app, 2);
    EXPECT_FALSE(logger.app.ending);
    EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");
    logger.dialogs.expect("Close Program? Y/N", Answer::Yes);
    Command1_Click(logger.app, 2);
    EXPECT_TRUE(logger.app.ending);
    EXPECT_FALSE(logger.w.Timer1.enabled);
}

TEST(ManualOverride, TheTypedNumberBecomesTheSharedLastNumber)
{
    Logger logger;
    logger.start();
    logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    Text1_DblClick(logger.app, 5);
    // 100 is well away from the 58 that would have come next, so the files show which number was
    // used.
    logger.w.Text1[5].text = "100";
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    // The shared file holds the last number used, not the next one: 100 is stored while the box
    // moves on to 101.
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "100\r\n");
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find("2612SH,100,"), std::string::npos);
    // The next number follows the typed one; the poll finds nothing new and
    // does not take this computer's own event for another's.
    EXPECT_EQ(logger.w.Text1[5].text, "101");
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(logger.w.Text1[5].text, "101");
    // Row 2 is still the next free row and is empty, so the poll added no second entry for event
    // 100.
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
    EXPECT_EQ(logger.w.EventLog.cell(2, 0), "");
    // The override lasts for one record; after it the flag drops and the box is locked again.
    EXPECT_FALSE(logger.app.numbering.ManualEventNumber);
    EXPECT_TRUE(logger.w.Text1[5].locked);
}

} // namespace
} // namespace morvane

/*
 * Checks how AdvanceEventStage moves the text of Combo1 to the next stage of an activity and
 * updates the buttons, underlines and status panel that go with it. Most tests put the form into a
 * known state, set the event text, advance once and compare. The special cases are tried apart
 * from the stage rules: check-box mode, a station departure, and the last entry of the event list.
 * The final test chains the advances, each starting from the text the one before left.
 */
#include "flows/activity_stages.h"
#include "flows/event_list_loads.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

struct EventStageTest : EventsTest {
    // "4567" style: which of the stage buttons 4 to 7 are underlined.
    std::string stageUnderlines() const
    {
        // A button without underline gives a dash, so "--6-" means that only button 6 is
        // underlined.
        std::string marks;
        for (int i = 4; i <= 7; ++i)
            marks += app.frmActivity.Command1[i].underline ? char('0' + i) : '-';
        return marks;
    }
    // Starts from everything underlined, so that each underline missing afterwards was cleared by
    // the advance. The height of 100 serves the same end: a rule that resets it leaves 90.
    void underlineEverything()
    {
        for (int i = 1; i <= 7; ++i)
            w.Command1[i].underline = true;
        for (int i = 1; i <= 8; ++i) {
            w.Command2[i].underline = true;
            if (i <= 6)
                w.Command2[i].geometry.height = 100;
        }
    }
};

TEST_F(EventStageTest, TheRulesMoveTheEventBoxOnInSingleMode)
{
    struct Case {
        const char* before;
        const char* after;
        const char* underlines; // stage buttons 4 to 7 after, from all underlined
        bool activityCleared;
        const char* stationButton;
    };
    // Finding a stage ignores case but replacing it does not, so "ctd deployed" moves the
    // underline to button 5 and keeps its text. All matches are replaced: "NET DEPLOYED; DEPLOYED"
    // gives "NET RECOVERED; RECOVERED". "CTD 2 DEPLOYED" meets no rule, because "CTD DEPLOYED" is
    // not found in it as one piece.
    const Case cases[] = {
        {"BONGO DEPLOYED", "BONGO RECOVERED", "--6-", false, "STATION ARRIVAL"}, // a
        {"NET DEPLOYED; DEPLOYED", "NET RECOVERED; RECOVERED", "--6-", false, "STATION ARRIVAL"},
        {"Bongo deployed", "Bongo deployed", "--6-", false, "STATION ARRIVAL"}, // found, but not replaced
        {"CTD DEPLOYED", "CTD AT DEPTH", "-5--", false, "STATION ARRIVAL"},     // b
        {"CTD DEPLOYED ", "CTD AT DEPTH ", "-5--", false, "STATION ARRIVAL"},
        {"ctd deployed", "ctd deployed", "-5--", false, "STATION ARRIVAL"},
        {"CTD AT DEPTH", "CTD RECOVERED", "--6-", false, "STATION ARRIVAL"},            // c
        {"CTD RECOVERED", "", "----", true, "STATION ARRIVAL"},                         // d
        {"CTD 2 DEPLOYED", "CTD 2 DEPLOYED", "4567", false, "STATION ARRIVAL"},         // CTD: a skips it
        {"STATION ARRIVAL", "STATION ARRIVAL", "456-", false, "STATION DEPARTURE"},     // e
        {"SONOBUOY DEPLOYED", "SONOBUOY DEPLOYED", "-567", false, "STATION ARRIVAL"},   // f
        {"PERSONNEL EXCHANGE", "PERSONNEL EXCHANGE", "4567", false, "STATION ARRIVAL"}, // none
        {"UW pH SAMPLE", "UW pH SAMPLE", "4567", false, "STATION ARRIVAL"},
        {"SAMPLE DEPLOYED", "SAMPLE DEPLOYED", "4567", false, "STATION ARRIVAL"}, // SAMPLE never advances
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The new form is assigned into the same object, so the reference w stays valid while
        // every row starts with fresh controls.
        app.frmActivity = FrmActivity();
        // Stands for an activity under way; of these rows, only a recovered CTD empties it.
        app.events.CurrentActivity = "X";
        underlineEverything();
        w.Combo1.text = c.before;
        w.StatusBar1.setText(5, "before");
        AdvanceEventStage(app);
        EXPECT_EQ(w.Combo1.text, c.after);
        EXPECT_EQ(stageUnderlines(), c.underlines);
        EXPECT_EQ(app.events.CurrentActivity.empty(), c.activityCleared);
        EXPECT_EQ(w.Command1[7].text, c.stationButton);
        // Rows with SAMPLE in the text leave panel 5 as it was. The others write the new event
        // there, even when no rule changed it, and with nothing after the colon once the box is
        // emptied.
        if (std::string(c.before).find("SAMPLE") == std::string::npos)
            EXPECT_EQ(w.StatusBar1.text(5), std::string("ACTIVITY SEL: ") + c.after);
        else
            EXPECT_EQ(w.StatusBar1.text(5), "before");
    }
}

TEST_F(EventStageTest, ARecoveredEventAndASonobuoyClearTheActivityCues)
{
    underlineEverything();
    w.Combo1.text = "MANTA RECOVERED";
    AdvanceEventStage(app);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(w.Command2[i].underline) << i;
        EXPECT_EQ(w.Command2[i].geometry.height, 90) << i;
    }
    EXPECT_TRUE(w.Command2[7].underline) << "a recovered event leaves buttons 7 and 8";
    EXPECT_EQ(w.StatusBar1.text(5), "ACTIVITY SEL: ");

    underlineEverything();
    // Unlike a recovered event, a sonobuoy clears the underlines of all eight activity buttons, 7
    // and 8 included.
    w.Combo1.text = "SONOBUOY DEPLOYED";
    AdvanceEventStage(app);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(w.Command2[i].underline) << i;
    EXPECT_EQ(w.Command2[2].geometry.height, 90);
}

TEST_F(EventStageTest, ADepartureTurnsBackIntoAnArrivalInEitherMode)
{
    for (const bool checkBoxes : {false, true}) {
        SCOPED_TRACE(checkBoxes ? "check-box mode" : "single-pick mode");
        app.frmActivity = FrmActivity();
        app.events.CheckBoxMode = checkBoxes;
        underlineEverything();
        // The state an advanced arrival leaves: button 7 offers the departure. The advance has to
        // turn both the button and the event box back.
        w.Command1[7].text = "STATION DEPARTURE";
        w.Combo1.text = "STATION DEPARTURE";
        w.StatusBar1.setText(5, "before");
        AdvanceEventStage(app);
        EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
        EXPECT_EQ(w.Command1[7].text, "STATION ARRIVAL");
        for (int i = 1; i <= 7; ++i)
            EXPECT_FALSE(w.Command1[i].underline) << i;
        for (int i = 1; i <= 8; ++i)
            EXPECT_FALSE(w.Command2[i].underline) << i;
        EXPECT_EQ(w.Command2[1].geometry.height, 100) << "heights stay";
        EXPECT_EQ(w.StatusBar1.text(5), "before");
    }
}

TEST_F(EventStageTest, CheckBoxModeAdvancesNothingElse)
{
    // Only the departure rule, tested above, works in this mode; the texts here would all change
    // or clear something in single mode.
    app.events.CheckBoxMode = true;
    for (const char* text : {"BONGO DEPLOYED", "CTD DEPLOYED", "CTD RECOVERED", "STATION ARRIVAL"}) {
        w.Combo1.text = text;
        AdvanceEventStage(app);
        EXPECT_EQ(w.Combo1.text, text);
    }
    EXPECT_EQ(w.Command1[7].text, "STATION ARRIVAL");
}

TEST_F(EventStageTest, TheLastEntryOfTheListGoesBackToTheFirst)
{
    app.config.EventListPath = path("LabEvents.txt");
    write("LabEvents.txt", {"STATION ARRIVAL", "CTD DEPLOYED", "NET DEPLOYED"});
    LoadEventListAtStartup(app);
    // The advance goes by the selected option, not by the text: index 2 is the last of three
    // entries, so the box wraps round to entry 0 instead of becoming NET RECOVERED.
    w.Option1[2].value = true;
    w.Combo1.text = "NET DEPLOYED";
    w.StatusBar1.setText(5, "before");
    AdvanceEventStage(app);
    EXPECT_EQ(w.Combo1.text, "STATION ARRIVAL");
    EXPECT_TRUE(w.Option1[0].value);
    EXPECT_FALSE(w.Option1[2].value);
    EXPECT_FALSE(w.Command1[6].underline) << "no stage rule runs";
    EXPECT_EQ(w.StatusBar1.text(5), "before");

    // Another entry selected: the stage rules apply.
    w.Option1[0].value = false;
    // The values are set directly, without the click handler, so the box can hold the last entry's
    // text while option 1 is selected.
    w.Option1[1].value = true;
    w.Combo1.text = "NET DEPLOYED";
    AdvanceEventStage(app);
    EXPECT_EQ(w.Combo1.text, "NET RECOVERED");
}

TEST_F(EventStageTest, AnEmptyListHasNoLastEntry)
{
    // With -1 for an empty list, the selected option 0 must not pass for the last entry, or the
    // stage rule would be skipped.
    app.events.LastEventIndex = -1;
    w.Option1[0].value = true;
    w.Combo1.text = "BONGO DEPLOYED";
    AdvanceEventStage(app);
    EXPECT_EQ(w.Combo1.text, "BONGO RECOVERED");
}

// The stage sequences, with each recording standing for its advance.
TEST_F(EventStageTest, TheCtdSequenceRunsThroughItsThreeStages)
{
    Command2_Click(app, 1);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    EXPECT_TRUE(w.Command1[5].enabled);
    EXPECT_EQ(stageUnderlines(), "4---");
    const char* stages[] = {"CTD AT DEPTH", "CTD RECOVERED", ""};
    const char* underlines[] = {"-5--", "--6-", "----"};
    // Each pass advances the text left by the pass before; the third finds CTD RECOVERED and
    // empties the box, which ends the activity.
    for (int i = 0; i < 3; ++i) {
        AdvanceEventStage(app);
        EXPECT_EQ(w.Combo1.text, stages[i]);
        EXPECT_EQ(stageUnderlines(), underlines[i]);
    }
    EXPECT_EQ(app.events.CurrentActivity, "");
    EXPECT_FALSE(w.Command2[1].underline);
}

} // namespace
} // namespace morvane

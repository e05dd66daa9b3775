#include "flows/activity_stages.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

using ActivityButtonsTest = EventsTest;

TEST_F(ActivityButtonsTest, EachButtonPutsItsFirstStageAndSetsTheCues)
{
    const char* eventTexts[] = {"CTD DEPLOYED",   "SECCHI DEPLOYED", "PRPOOS DEPLOYED",      "PAIROVET DEPLOYED",
                                "MANTA DEPLOYED", "BONGO DEPLOYED",  "TOWED ARRAY DEPLOYED", "SONOBUOY DEPLOYED"};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("Command2(" + std::to_string(k) + ")");
        app.frmActivity = FrmActivity();
        for (int i = 4; i <= 7; ++i)
            w.Command1[i].underline = true;
        w.Combo1.text = "";
        Command2_Click(app, k);
        EXPECT_EQ(w.Combo1.text, eventTexts[k - 1]);
        EXPECT_EQ(app.events.CurrentActivity, w.Command2[k].text);
        EXPECT_EQ(w.StatusBar1.text(5), "ACTIVITY SEL: " + w.Command2[k].text);
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(w.Command2[i].underline, i == k) << "Command2(" << i << ")";
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(w.Command2[i].geometry.height, i == k ? 100 : 90) << "Command2(" << i << ")";
        EXPECT_EQ(w.Command1[5].enabled, k == 1);
        // Beside the stage buttons, 7 and 8 leave no stage underlined.
        for (int i = 4; i <= 7; ++i)
            EXPECT_EQ(w.Command1[i].underline, k <= 6) << "Command1(" << i << ")";
    }
}

TEST_F(ActivityButtonsTest, ATextThatNamesTheActivityKeepsItsStage)
{
    struct Case {
        int k;
        const char* text;
    };
    const Case cases[] = {{1, "CTD RECOVERED"},
                          {1, "ctd deployed"},
                          {2, "Secchi recovered"},
                          {7, "TOW RECOVERED"},
                          {8, "sonobuoy 3 deployed"}};
    for (const Case& c : cases) {
        w.Combo1.text = c.text;
        w.Command1[4].underline = false;
        Command2_Click(app, c.k);
        EXPECT_EQ(w.Combo1.text, c.text);
        EXPECT_FALSE(w.Command1[4].underline) << c.text;
    }
}

TEST_F(ActivityButtonsTest, TheActivityIsTheCaptionTrimmedWhateverItSays)
{
    w.Command2[3].text = "  PRPOOS  ";
    w.Command2[8].text = "SONOBUOY DEPLOYED";
    Command2_Click(app, 3);
    EXPECT_EQ(app.events.CurrentActivity, "PRPOOS");
    EXPECT_EQ(w.StatusBar1.text(5), "ACTIVITY SEL: PRPOOS");
    Command2_Click(app, 8);
    EXPECT_EQ(app.events.CurrentActivity, "SONOBUOY DEPLOYED");
    EXPECT_EQ(w.Combo1.text, "SONOBUOY DEPLOYED");
}

TEST_F(ActivityButtonsTest, AnotherButtonTakesOverTheCues)
{
    Command2_Click(app, 1);
    Command2_Click(app, 6);
    EXPECT_EQ(w.Command2[1].geometry.height, 90);
    EXPECT_FALSE(w.Command2[1].underline);
    EXPECT_EQ(w.Command2[6].geometry.height, 100);
    EXPECT_TRUE(w.Command2[6].underline);
    EXPECT_FALSE(w.Command1[5].enabled);
    EXPECT_EQ(w.Combo1.text, "BONGO DEPLOYED");
}

TEST_F(ActivityButtonsTest, InManualLineStaTheTowedArrayAndSonobuoyAsk)
{
    app.survey.ManualLineSta = true;
    app.survey.StandardLine = "93.3";
    app.survey.StandardStation = "30.0";
    app.config.Settings[16] = "SELECT";
    w.mnuStndLine.checked = false;
    w.mnuSelectLine.checked = true;
    w.Combo3.text = "90.0";
    w.Combo4.text = "53.0";

    t.dialogs.expect("Manual Line.Sta Select Mode is ON!", Answer::Yes);
    Command2_Click(app, 7);
    const Message& question = t.dialogs.shown.at(0);
    EXPECT_EQ(question.text, "Line.Sta Mode Is Set To \"Manual\" using Line Sta picked manually, if OK click \"Yes\", "
                             "otherwise \"No\" sets nearest standard Line.Sta mode.");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::Critical);
    EXPECT_TRUE(app.survey.ManualLineSta);
    EXPECT_EQ(w.Combo3.text, "90.0");
    EXPECT_EQ(w.Combo1.text, "TOWED ARRAY DEPLOYED");

    t.dialogs.expect("Manual Line.Sta Select Mode is ON!", Answer::Yes);
    Command2_Click(app, 8);
    EXPECT_EQ(w.Combo1.text, "SONOBUOY DEPLOYED");

    w.Combo1.text = "";
    t.dialogs.expect("Manual Line.Sta Select Mode is ON!", Answer::No);
    Command2_Click(app, 7);
    EXPECT_FALSE(app.survey.ManualLineSta);
    EXPECT_TRUE(w.mnuStndLine.checked);
    EXPECT_FALSE(w.mnuCalcLine.checked);
    EXPECT_FALSE(w.mnuSelectLine.checked);
    EXPECT_EQ(w.Combo3.text, "93.3");
    EXPECT_EQ(w.Combo4.text, "30.0");
    EXPECT_EQ(app.config.Settings[16], "STANDARD");
    EXPECT_EQ(w.Combo1.text, "TOWED ARRAY DEPLOYED");
    EXPECT_EQ(t.dialogs.shown.size(), 3u);
}

TEST_F(ActivityButtonsTest, TheOtherButtonsNeverAsk)
{
    app.survey.ManualLineSta = true;
    for (int k = 1; k <= 6; ++k)
        Command2_Click(app, k);
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(ActivityButtonsTest, TheAncillaryButtonOpensThePickerAndLeavesTheCues)
{
    Command2_Click(app, 1);
    Command2_Click(app, 9);
    EXPECT_EQ(app.events.CurrentActivity, "ANCILLARY");
    EXPECT_EQ(w.StatusBar1.text(5), "ACTIVITY SEL: ANCILLARY");
    EXPECT_TRUE(app.frmWhatAct.visible);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
    EXPECT_TRUE(w.Command2[1].underline);
    EXPECT_EQ(w.Command2[1].geometry.height, 100);
    EXPECT_TRUE(w.Command1[5].enabled);
}

} // namespace
} // namespace morvane

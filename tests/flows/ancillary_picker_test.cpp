#include "flows/activity_stages.h"
#include "flows/what_act_clicks.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

const char* const kTooMany = "Only 14 Ancillary buttons are definable but you can add more events to the main events "
                             "txt file and use the Event drop-down to select them.";

struct AncillaryPickerTest : EventsTest {
    FrmWhatAct& picker = app.frmWhatAct;
    std::vector<std::string> captions() const
    {
        std::vector<std::string> texts;
        for (const Control& b : app.frmWhatAct.Command1)
            texts.push_back(b.text);
        return texts;
    }
};

TEST_F(AncillaryPickerTest, WithoutTheFileTheButtonsCarryTheBuiltInEvents)
{
    OpenWhatAct(app);
    EXPECT_TRUE(picker.visible);
    EXPECT_EQ(picker.Caption, "What Activity?");
    EXPECT_EQ(captions(), (std::vector<std::string>{
                              "UW pH SAMPLE", "WAVE BUOY", "ADCP-EK60 ACQ STARTED", "ADCP-EK60 ACQ STOPPED",
                              "MET/SCS ACQ STARTED", "MET/SCS ACQ STOPPED", "pCO2 ACQ STARTED", "pCO2 ACQ STOPPED",
                              "PERSONNEL EXCHANGE", "FISH STOP/CAUGHT", "CRUISE CONCLUDES", "APEX DEPLOYED",
                              "DRIFTER DEPLOYED", "MISC - ADD COMMENT", "CLOSE"}));
    EXPECT_EQ(picker.Command1[10].toolTip, "ADD ADD'L INFO IN COMMENTS BOX");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(AncillaryPickerTest, AHeaderAloneLeavesTheDesignCaptionsAndEveryButtonUsesItsCaption)
{
    write("AncillaryEvents.txt", {"UW PH SAMPLE"}); // line 1 is the header, whatever it holds
    OpenWhatAct(app);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"DEPLOYED", "AT DEPTH", "RECOVERED", "CLOSE", "ACOUSTICS CALIBRATION",
                                        "MISC - ADD REMARKS", "FISH CAUGHT", "CLOSE", "CLOSE", "CLOSE", "CLOSE",
                                        "CLOSE", "CLOSE", "CLOSE", "CLOSE"}));
    frmWhatAct_Command1_Click(app, 0);
    EXPECT_EQ(w.Combo1.text, "DEPLOYED");
    EXPECT_FALSE(picker.visible);

    OpenWhatAct(app);
    frmWhatAct_Command1_Click(app, 3);
    EXPECT_EQ(w.Combo1.text, "CLOSE");

    OpenWhatAct(app);
    frmWhatAct_Command1_Click(app, 14);
    EXPECT_EQ(w.Combo1.text, "CLOSE");
    EXPECT_FALSE(picker.visible);
}

TEST_F(AncillaryPickerTest, NamedLinesFillTheButtonsInOrderTrimmed)
{
    write("AncillaryEvents.txt", {"Header", "  UW pH SAMPLE  ", "", "OK", "   ab  ", "WAVE BUOY", "abc"});
    OpenWhatAct(app);
    EXPECT_EQ(picker.Command1[0].text, "UW pH SAMPLE");
    EXPECT_EQ(picker.Command1[1].text, "WAVE BUOY");
    EXPECT_EQ(picker.Command1[2].text, "abc");
    EXPECT_EQ(picker.Command1[3].text, "CLOSE");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(AncillaryPickerTest, EveryLinePastTheFourteenthCaptionBringsTheMessage)
{
    auto lines = testing::Entries(16);
    lines.insert(lines.begin(), "Header");
    lines.push_back("");
    write("AncillaryEvents.txt", lines);
    OpenWhatAct(app);
    EXPECT_EQ(picker.Command1[13].text, "EVENT 14");
    EXPECT_EQ(picker.Command1[14].text, "CLOSE");
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{kTooMany, kTooMany, kTooMany}));
}

TEST_F(AncillaryPickerTest, TheLastEventButtonStartsAFreshComment)
{
    w.txtComments.text = "Comments: typed before";
    OpenWhatAct(app);
    frmWhatAct_Command1_Click(app, 13);
    EXPECT_EQ(w.Combo1.text, "MISC - ADD COMMENT");
    EXPECT_EQ(w.txtComments.text, "Comments: ");
    EXPECT_TRUE(picker.focusComments);
    EXPECT_FALSE(picker.visible);
}

TEST_F(AncillaryPickerTest, OtherButtonsLeaveTheComments)
{
    w.txtComments.text = "Comments: typed before";
    OpenWhatAct(app);
    frmWhatAct_Command1_Click(app, 12);
    EXPECT_EQ(w.Combo1.text, "DRIFTER DEPLOYED");
    EXPECT_EQ(w.txtComments.text, "Comments: typed before");
    EXPECT_FALSE(picker.focusComments);
}

TEST_F(AncillaryPickerTest, EachOpeningReadsTheFileButAnOpenWindowIsOnlyRaised)
{
    write("AncillaryEvents.txt", {"Header", "FIRST EVENT"});
    const std::string file = path("AncillaryEvents.txt");
    Command2_Click(app, 9);
    EXPECT_EQ(t.files.readsOf(file), 1);
    write("AncillaryEvents.txt", {"Header", "CHANGED EVENT"});
    Command2_Click(app, 9);
    EXPECT_EQ(t.files.readsOf(file), 1);
    EXPECT_TRUE(picker.bringToFront);
    EXPECT_EQ(picker.Command1[0].text, "FIRST EVENT");

    frmWhatAct_Unload(app); // the close box
    EXPECT_FALSE(picker.visible);
    Command2_Click(app, 9);
    EXPECT_EQ(t.files.readsOf(file), 2);
    EXPECT_FALSE(picker.bringToFront);
    EXPECT_EQ(picker.Command1[0].text, "CHANGED EVENT");
}

TEST_F(AncillaryPickerTest, AnUnreadableFileFallsBackToTheBuiltInEvents)
{
    write("AncillaryEvents.txt", {"Header", "MY EVENT"});
    t.files.failReads(path("AncillaryEvents.txt"));
    OpenWhatAct(app);
    EXPECT_TRUE(picker.visible);
    EXPECT_EQ(picker.Command1[0].text, "UW pH SAMPLE");
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text,
              "Unable to read C:\\Morvane\\AncillaryEvents.txt. The buttons show the built-in ancillary events.");
}

} // namespace
} // namespace morvane

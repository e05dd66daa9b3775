/*
 * Exercises the three ways of picking an event, which are option buttons, check boxes and the
 * drop-down, and what each leaves in Combo1 and txtComments. The fixture loads a small list file
 * into the pickers. Each test sets a control as the operator would leave it and then calls the
 * click handler itself. State builds up within a test, so the order of the clicks decides the
 * results.
 */
#include "flows/event_list_loads.h"
#include "flows/event_list_menus.h"
#include "flows/picker_clicks.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

struct EventPickersTest : EventsTest {
    EventPickersTest()
    {
        app.config.EventListPath = path("LabEvents.txt");
        // The blank line takes no index: KELP PATCH, fifth in the file, is entry 3.
        write("LabEvents.txt", {"CTD DEPLOYED", "NET TORN", "", "JELLIES", "KELP PATCH"});
        LoadEventListAtStartup(app);
    }
    void checkBoxMode() { mnuMulti_Click(app); }
    // The operator clicks box k.
    void click(int k)
    {
        // The value flips before the handler runs, so a second click on the same box unchecks it.
        w.Check1[k].value = !w.Check1[k].value;
        Check1_Click(app, k);
    }
};

TEST_F(EventPickersTest, AnOptionPutsItsEntryIntoTheEventBoxAlone)
{
    w.txtComments.text = "Comments: net";
    w.Combo1.text = "typed";
    Option1_Click(app, 3);
    EXPECT_EQ(w.Combo1.text, "KELP PATCH");
    for (const Control& option : w.Option1)
        EXPECT_EQ(option.value, option.index == 3) << option.objectName();
    Option1_Click(app, 1);
    EXPECT_EQ(w.Combo1.text, "NET TORN");
    EXPECT_FALSE(w.Option1[3].value);
    EXPECT_EQ(w.txtComments.text, "Comments: net");
}

TEST_F(EventPickersTest, SelectingTheSelectedOptionFromTheProgramChangesNothing)
{
    Option1_Click(app, 2);
    // A marker text: it would be overwritten if selecting option 2 again ran the click.
    w.Combo1.text = "typed";
    SelectEventOption(app, 2);
    EXPECT_EQ(w.Combo1.text, "typed");
    SelectEventOption(app, 0);
    EXPECT_EQ(w.Combo1.text, "CTD DEPLOYED");
}

TEST_F(EventPickersTest, TheFirstBoxCheckedIsTheEventAndTheOthersComments)
{
    checkBoxMode();
    w.Combo1.text = "";
    struct Step {
        int box;
        const char* event;
        const char* comments;
    };
    // The steps share one state, so a row can't be moved alone. Unchecking box 1 leaves only box
    // 3, whose text becomes the event but stays in the comments until box 3 is unchecked too.
    const Step steps[] = {
        {1, "NET TORN", "Comments: "},
        {2, "NET TORN", "Comments: ;JELLIES"},
        {3, "NET TORN", "Comments: ;JELLIES;KELP PATCH"},
        {2, "NET TORN", "Comments: ;KELP PATCH"},   // unchecked: taken out again
        {1, "KELP PATCH", "Comments: ;KELP PATCH"}, // one left: it is the event again
        {3, "KELP PATCH", "Comments: "},            // the last unchecked: the event stays
        {0, "CTD DEPLOYED", "Comments: "},
    };
    for (const Step& s : steps) {
        click(s.box);
        EXPECT_EQ(w.Combo1.text, s.event) << "after box " << s.box;
        EXPECT_EQ(w.txtComments.text, s.comments) << "after box " << s.box;
    }
}

TEST_F(EventPickersTest, UncheckingRemovesEveryCopyOfTheBoxText)
{
    checkBoxMode();
    click(0);
    click(2);
    // Both copies of ";JELLIES" go but " seen" stays, which leaves two spaces after the colon.
    w.txtComments.text = "Comments: ;JELLIES seen;JELLIES";
    click(2);
    EXPECT_EQ(w.txtComments.text, "Comments:  seen");
}

TEST_F(EventPickersTest, PickingFromTheDropDownSelectsTheMatchingPickerControl)
{
    w.Combo1.text = "JELLIES";
    Combo1_Click(app);
    EXPECT_TRUE(w.Option1[2].value);
    EXPECT_EQ(w.Combo1.text, "JELLIES");

    checkBoxMode();
    w.Combo1.text = "KELP PATCH";
    Combo1_Click(app);
    EXPECT_TRUE(w.Check1[3].value);
    EXPECT_EQ(w.Combo1.text, "KELP PATCH");
    EXPECT_EQ(w.txtComments.text, "Comments: ");

    // Box 3 is still checked from the pick before, so this one counts as the second.
    w.Combo1.text = "NET TORN";
    Combo1_Click(app);
    EXPECT_TRUE(w.Check1[1].value);
    EXPECT_EQ(w.txtComments.text, "Comments: ;NET TORN") << "a second box goes to the comments";
}

TEST_F(EventPickersTest, ADropDownTextMatchesOnlyInItsOwnCase)
{
    w.Combo1.text = "jellies";
    Combo1_Click(app);
    for (const Control& option : w.Option1)
        EXPECT_FALSE(option.value) << option.objectName();
}

TEST_F(EventPickersTest, ADropDownPickInCheckBoxModeAfterAStartUpReloadStaysInThePicker)
{
    checkBoxMode();
    write("LabEvents.txt", testing::Entries(30));
    LoadEventListAtStartup(app); // a tool's reload: always the option buttons
    // Entry 30 has index 29 in the reloaded list; the pick must not check any box.
    w.Combo1.text = "EVENT 30";
    Combo1_Click(app);
    for (const Control& box : w.Check1)
        EXPECT_FALSE(box.value) << box.objectName();
}

} // namespace
} // namespace morvane

/*
 * Checks the double-click on a grid row that brings the row into the entry fields for editing. A
 * test fills the grid from the fixture log in one display mode, double-clicks a row and answers
 * the question put to the operator. It then looks at the fields, the poll timer, the status bar
 * and the review state, where EditingRow tells whether an edit is under way. The grid has to be
 * loaded before the click, since the fields are compared with its rows.
 */
#include "flows/displayed_events_load.h"
#include "flows/row_correction.h"
#include "review_test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::ReviewTestApp;

// Identifies the expected dialog; the text that the operator reads is a different string, checked
// in the first test.
constexpr const char* kQuestion = "Edit selected row-activity.";

struct EditRowTest : ::testing::Test {
    ReviewTestApp t;
    FrmActivity& w = t.app.frmActivity;

    EditRowTest()
    {
        t.useFixtureLog();
        // DLW is left out of this list, which the unlisted-initials test relies on. The blank
        // after AMK counts too: the first test compares the box with it included.
        w.Combo2.items = {"JRB", "AMK ", "SEC"};
        w.Combo2.text = "JRB";
        w.Timer1.enabled = true;
        w.StatusBar1.setText(1, "Reading Event Number file... 105");
    }
    void load(const char* mode)
    {
        t.app.review.DisplayMode = mode;
        LoadDisplayedEvents(t.app);
    }
    void doubleClick(int row, Answer answer)
    {
        w.EventLog.setRowSel(row);
        // The answer has to be queued before the click, because the handler asks while it runs.
        t.dialogs.expect(kQuestion, answer);
        EventLog_DblClick(t.app);
    }
    // Event number, Line, Sta, Date, Time, Event, Lat, Lon, Init, Comments.
    std::vector<std::string> fields() const
    {
        return {w.Text1[5].text, w.Combo3.text,   w.Combo4.text,   w.Text1[1].text, w.Text1[2].text,
                w.Combo1.text,   w.Text1[3].text, w.Text1[4].text, w.Combo2.text,   w.txtComments.text};
    }
};

TEST_F(EditRowTest, YesLoadsTheRowIntoTheFieldsAndStopsThePoll)
{
    load("ALLEVENTS");
    doubleClick(2, Answer::Yes);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Do you want to edit the entry you double-clicked? Y/N");
    EXPECT_EQ(t.dialogs.shown[0].buttons, Buttons::YesNo);

    EXPECT_EQ(fields(), (std::vector<std::string>{"102", "93.30", "60", "06-Apr-2026", "02:10:00", "STATION ARRIVAL",
                                                  "30.413333", "-123.996667", "AMK ", "Comments: "}));
    // The kept cells equal the grid's row as displayed, without the prefix that the comments box
    // adds.
    const std::vector<std::string> cells(t.app.review.EditRowCells.begin(), t.app.review.EditRowCells.begin() + 10);
    EXPECT_EQ(cells, t.row(2));
    EXPECT_EQ(w.EventLog.row(), 2);
    EXPECT_TRUE(t.app.review.EditingRow);
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_EQ(t.app.review.NextGridRow, 7);
}

TEST_F(EditRowTest, TheCommentsCellFollowsTheCommentsPrefix)
{
    load("LASTEVENT");
    doubleClick(1, Answer::Yes);
    EXPECT_EQ(w.txtComments.text, "Comments: swell;07-Apr-2026 11:00:00;");
    EXPECT_EQ(w.Combo2.text, "SEC");
}

TEST_F(EditRowTest, NoChangesNothing)
{
    load("ALLEVENTS");
    w.txtComments.text = "Comments: calm";
    // Taken after the comment is typed, so a refused edit that still overwrote the box would show.
    const auto before = fields();
    doubleClick(2, Answer::No);
    EXPECT_EQ(fields(), before);
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_FALSE(t.app.review.EditingRow);
    EXPECT_EQ(t.row(2)[0], "102");
}

TEST_F(EditRowTest, UnlistedInitialsKeepTheBoxChoiceAndSaySo)
{
    load("ALLEVENTS");
    doubleClick(4, Answer::Yes); // event 103, logged by DLW
    const auto loaded = fields();
    EXPECT_EQ(loaded[0], "103");
    EXPECT_EQ(loaded[7], "-117.305500");
    EXPECT_EQ(w.Combo2.text, "JRB");
    EXPECT_EQ(w.StatusBar1.text(1), "Initials DLW are not in the initials list; the initials box keeps JRB");
    EXPECT_TRUE(t.app.review.EditingRow);
}

TEST_F(EditRowTest, AnEmptyRowLoadsEmptyFields)
{
    load("ALLEVENTS");
    doubleClick(7, Answer::Yes);
    EXPECT_EQ(fields(), (std::vector<std::string>{"", "", "", "", "", "", "", "", "JRB", "Comments: "}));
    // Blank initials are not reported as unlisted: the panel keeps the text set by the fixture,
    // and the box keeps JRB.
    EXPECT_EQ(w.StatusBar1.text(1), "Reading Event Number file... 105");
    EXPECT_TRUE(t.app.review.EditingRow);
}

TEST_F(EditRowTest, TheHeaderRowIsNotEdited)
{
    load("ALLEVENTS");
    // The doubleClick helper is avoided here, as it would queue an answer to a question that must
    // not come.
    w.EventLog.setRowSel(0);
    EventLog_DblClick(t.app);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(t.app.review.EditingRow);
    EXPECT_TRUE(w.Timer1.enabled);
}

} // namespace
} // namespace morvane

#include "flows/comment_box.h"
#include "events_test.h"

namespace morvane {
namespace {

using testing::EventsTest;

const std::string S0 = "Station Type: Standard", S1 = "Station Type: Prodo", S2 = "Station Type: SCCOOS";
const std::string C0 = "Sea Conditions: Calm", C1 = "Sea Conditions: Moderate", C2 = "Sea Conditions: Rough";
const std::string D0 = "Day/Night: Day", D1 = "Day/Night: Night";

enum class Group { Station, Sea, Day };

struct CommentCompositionTest : EventsTest {
    CommentCompositionTest()
    {
        write("CommentOpt.txt", {"Station Type", "Standard", "Prodo", "SCCOOS", "Sea Conditions", "Calm", "Moderate",
                                 "Rough", "Day/Night", "Day", "Night"});
        ApplyCommentOptions(app, path("CommentOpt.txt"));
    }
    void select(Group g, int k)
    {
        g == Group::Station ? Option5_Click(app, k) : g == Group::Sea ? Option3_Click(app, k) : Option4_Click(app, k);
    }
    void remove(Group g, int k)
    {
        g == Group::Station ? Option5_DblClick(app, k)
        : g == Group::Sea   ? Option3_DblClick(app, k)
                            : Option4_DblClick(app, k);
    }
    Control& option(Group g, int k)
    {
        return g == Group::Station ? w.Option5[k] : g == Group::Sea ? w.Option3[k] : w.Option4[k];
    }
};

TEST_F(CommentCompositionTest, SelectingAnOptionWritesSwapsOrAppendsItsPhrase)
{
    struct Case {
        std::string before;
        Group group;
        int k;
        std::string after;
    };
    const Case cases[] = {
        // Shorter than 14 characters: the whole text gives way to the phrase.
        {"Comments: ", Group::Sea, 0, "Comments: " + C0},
        {"Comments: net", Group::Day, 0, "Comments: " + D0},
        {"Comments: net", Group::Day, 1, "Comments: " + D1},
        // Another phrase of the group is swapped in place, every copy of it.
        {"Comments: " + C0, Group::Sea, 2, "Comments: " + C2},
        {"Comments: " + C2, Group::Sea, 0, "Comments: " + C0},
        {"Comments: x; " + C0 + " ;" + C0, Group::Sea, 1, "Comments: x; " + C1 + " ;" + C1},
        {"Comments: x;" + D1, Group::Day, 0, "Comments: x;" + D0},
        // With both others there, the first in the group's order is swapped.
        {"Comments: x; " + C1 + ";" + C2, Group::Sea, 0, "Comments: x; " + C0 + ";" + C2},
        {"Comments: x; " + C2 + ";" + C0, Group::Sea, 1, "Comments: x; " + C2 + ";" + C1},
        {"Comments: x;" + S1 + ";" + S0, Group::Station, 2, "Comments: x;" + S1 + ";" + S2},
        {"Comments: x;" + S2 + ";" + S1, Group::Station, 0, "Comments: x;" + S2 + ";" + S0},
        // None there: appended with the option's separator.
        {"Comments: net torn", Group::Station, 1, "Comments: net torn;" + S1},
        {"Comments: net torn", Group::Sea, 0, "Comments: net torn; " + C0},
        {"Comments: net torn", Group::Sea, 1, "Comments: net torn; " + C1},
        {"Comments: net torn", Group::Sea, 2, "Comments: net torn;" + C2},
        {"Comments: net torn", Group::Day, 1, "Comments: net torn;" + D1},
        {"Comments: net torn " + S0, Group::Sea, 2, "Comments: net torn " + S0 + ";" + C2}, // other groups don't count
        {"Comments: sea conditions: calm", Group::Sea, 1, "Comments: sea conditions: calm; " + C1}, // exact case
        // The clean-up runs on the result.
        {"Comments: net torn;", Group::Station, 0, "Comments: net torn;" + S0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        w.txtComments.text = c.before;
        select(c.group, c.k);
        EXPECT_EQ(w.txtComments.text, c.after);
    }
}

TEST_F(CommentCompositionTest, OneOptionOfAGroupIsSelectedAtATime)
{
    w.Option4[1].value = true;
    select(Group::Sea, 0);
    select(Group::Sea, 2);
    EXPECT_FALSE(w.Option3[0].value);
    EXPECT_FALSE(w.Option3[1].value);
    EXPECT_TRUE(w.Option3[2].value);
    EXPECT_TRUE(w.Option4[1].value) << "another group keeps its choice";
    EXPECT_EQ(w.txtComments.text, "Comments: " + C2);
}

TEST_F(CommentCompositionTest, ClickingTheChosenOptionAgainAddsNoSecondCopy)
{
    w.txtComments.text = "Comments: net torn";
    select(Group::Sea, 1);
    select(Group::Sea, 1);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn; " + C1);
}

TEST_F(CommentCompositionTest, ADoubleClickTakesThePhraseOut)
{
    struct Case {
        std::string before;
        Group group;
        int k;
        std::string after;
    };
    const Case cases[] = {
        {"Comments: x; " + S1 + "; " + S1, Group::Station, 1, "Comments: x"},
        {"Comments: x;" + S1, Group::Station, 1, "Comments: x;"}, // no "; " before it: the phrase alone
        {"Comments: x; " + C0, Group::Sea, 0, "Comments: x"},
        {"Comments: x; " + C1, Group::Sea, 1, "Comments: x; "}, // looks for ";" + phrase, finds none
        {"Comments: x;" + C1, Group::Sea, 1, "Comments: x"},
        {"Comments: x;" + C2 + " y", Group::Sea, 2, "Comments: x y"},
        {"Comments: " + D0, Group::Day, 0, "Comments: "},
        {"Comments: x;" + D1, Group::Day, 1, "Comments: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        w.txtComments.text = c.before;
        option(c.group, c.k).value = true;
        remove(c.group, c.k);
        EXPECT_EQ(w.txtComments.text, c.after);
        EXPECT_FALSE(option(c.group, c.k).value);
    }
}

TEST_F(CommentCompositionTest, ADoubleClickOnAnOptionWhosePhraseIsAbsentDoesNothing)
{
    w.txtComments.text = "Comments: x;" + C0;
    w.Option3[2].value = true;
    remove(Group::Sea, 2);
    EXPECT_EQ(w.txtComments.text, "Comments: x;" + C0);
    EXPECT_TRUE(w.Option3[2].value);
}

TEST_F(CommentCompositionTest, AClickThenADoubleClickTakesThePhraseOutAgain)
{
    w.txtComments.text = "Comments: net torn";
    select(Group::Sea, 2);
    remove(Group::Sea, 2);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn");
    EXPECT_FALSE(w.Option3[2].value);
    // A station type is appended after ";" but looked for after "; ": the ";" stays.
    select(Group::Station, 2);
    remove(Group::Station, 2);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn;");
}

struct NoPhrasesTest : EventsTest {};

TEST_F(NoPhrasesTest, WithoutPhrasesAnOptionOnlyResetsAShortComment)
{
    w.txtComments.text = "Comments: ab";
    Option3_Click(app, 1);
    EXPECT_EQ(w.txtComments.text, "Comments: ");
    w.txtComments.text = "Comments: net torn; x";
    Option3_Click(app, 0);
    Option5_Click(app, 2);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn; x");
    Option3_DblClick(app, 0);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn; x");
}

TEST_F(NoPhrasesTest, AnOptionWithoutAPhraseDoesNotBlockTheOthers)
{
    write("CommentOpt.txt", {"Station Type", "Standard", "", "SCCOOS", "Sea Conditions", "Calm", "Moderate", "Rough",
                             "Day/Night", "Day", "Night"});
    ApplyCommentOptions(app, path("CommentOpt.txt"));
    w.txtComments.text = "Comments: net torn";
    Option5_Click(app, 0);
    EXPECT_EQ(w.txtComments.text, "Comments: net torn;" + S0);
}

} // namespace
} // namespace morvane

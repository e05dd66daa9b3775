#include "flows/comment_box.h"
#include "events_test.h"
#include "flows/startup.h"

namespace morvane {
namespace {

using testing::EventsTest;

const std::vector<std::string> kStandardFile = {"Station Type",   "Standard", "Prodo",    "SCCOOS",
                                                "Sea Conditions", "Calm",     "Moderate", "Rough",
                                                "Day/Night",      "Day",      "Night"};

struct CommentOptionsTest : EventsTest {
    void apply(const std::vector<std::string>& lines)
    {
        write("CommentOpt.txt", lines);
        ApplyCommentOptions(app, path("CommentOpt.txt"));
    }
};

TEST_F(CommentOptionsTest, TheStandardFileSetsCaptionsAndPhrases)
{
    apply(kStandardFile);
    EXPECT_TRUE(t.dialogs.shown.empty());
    struct Expected {
        const Control& option;
        const char* caption;
        const char* phrase;
    };
    const Expected expected[] = {
        {w.Option5[0], "STNDRD", "Station Type: Standard"},
        {w.Option5[1], "Prodo", "Station Type: Prodo"},
        {w.Option5[2], "SCCOOS", "Station Type: SCCOOS"},
        {w.Option3[0], "Calm", "Sea Conditions: Calm"},
        {w.Option3[1], "MODRT", "Sea Conditions: Moderate"},
        {w.Option3[2], "Rough", "Sea Conditions: Rough"},
        {w.Option4[0], "Day", "Day/Night: Day"},
        {w.Option4[1], "Night", "Day/Night: Night"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(e.option.text, e.caption) << e.option.objectName();
        EXPECT_EQ(e.option.toolTip, e.phrase) << e.option.objectName();
    }
    EXPECT_EQ(w.Frame5.text, "Station Type");
    EXPECT_EQ(w.Frame6.text, "Sea Conditions");
    EXPECT_EQ(w.Frame4.text, "Day/Night");
}

TEST_F(CommentOptionsTest, TitlesApplyUpToTheirLimitAndNameThePhrases)
{
    struct Case {
        std::size_t line;
        std::string title;
        const Control& frame;
        std::string caption;
        const Control& option;
        std::string phrase;
    };
    const Case cases[] = {
        {0, "  " + std::string(30, 'S'), w.Frame5, std::string(30, 'S'), w.Option5[1],
         std::string(30, 'S') + ": Prodo"}, // 32 with its spaces: trimmed
        {0, std::string(33, 'S'), w.Frame5, "Station Type", w.Option5[1], "Station Type: Prodo"}, // too long
        {4, " " + std::string(23, 'W'), w.Frame6, " " + std::string(23, 'W'), w.Option3[0],
         " " + std::string(23, 'W') + ": Calm"}, // 24, kept untrimmed
        {4, std::string(25, 'W'), w.Frame6, "Sea Conditions", w.Option3[0], "Sea Conditions: Calm"},
        {8, std::string(15, 'D'), w.Frame4, std::string(15, 'D'), w.Option4[1], std::string(15, 'D') + ": Night"},
        {8, std::string(16, 'D'), w.Frame4, "Day/Night", w.Option4[1], "Day/Night: Night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line + 1) + ": \"" + c.title + "\"");
        app.frmActivity = FrmActivity();
        auto lines = kStandardFile;
        lines[c.line] = c.title;
        apply(lines);
        EXPECT_EQ(c.frame.text, c.caption);
        EXPECT_EQ(c.option.toolTip, c.phrase);
    }
}

TEST_F(CommentOptionsTest, OptionLinesKeepTheirSpacesAndBlankOnesGiveNoPhrase)
{
    auto lines = kStandardFile;
    lines[5] = " Flat";   // 5 characters with its space: shown whole
    lines[6] = "   ";     // blank: the design caption, no phrase
    lines[10] = "Night "; // 6 characters: abbreviated
    apply(lines);
    EXPECT_EQ(w.Option3[0].text, " Flat");
    EXPECT_EQ(w.Option3[0].toolTip, "Sea Conditions:  Flat");
    EXPECT_EQ(w.Option3[1].text, "Moderate");
    EXPECT_EQ(w.Option3[1].toolTip, "");
    EXPECT_EQ(w.Option4[1].text, "NGHT ");
    EXPECT_EQ(w.Option4[1].toolTip, "Day/Night: Night ");
}

TEST_F(CommentOptionsTest, AMissingFileIsReportedAndChangesNothing)
{
    ApplyCommentOptions(app, path("CommentOpt.txt"));
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{"Unable to find C:\\Morvane\\CommentOpt.txt"});
    EXPECT_EQ(w.Option5[0].text, "Standard");
    EXPECT_EQ(w.Option5[0].toolTip, "");
    EXPECT_EQ(w.Frame6.text, "Sea Conditions");
}

TEST_F(CommentOptionsTest, AShortFileFailsAndAppliesNothing)
{
    auto lines = kStandardFile;
    lines.pop_back();
    lines[0] = "Kind";
    write("CommentOpt.txt", lines);
    EXPECT_THROW(ApplyCommentOptions(app, path("CommentOpt.txt")), FileError);
    EXPECT_EQ(w.Frame5.text, "Station Type");
    EXPECT_EQ(w.Option3[1].toolTip, "");
}

TEST_F(CommentOptionsTest, AShortFileAtStartUpIsRetriedThenStartUpGoesOn)
{
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    auto lines = kStandardFile;
    lines.resize(10);
    write("CommentOpt.txt", lines);
    ASSERT_TRUE(LoadMainWindow(app));
    const auto texts = t.dialogs.texts();
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i].rfind("C:\\Morvane\\CommentOpt.txt is causing a problem", 0), 0u) << texts[i];
    EXPECT_EQ(texts[3].rfind("Unable to read C:\\Morvane\\CommentOpt.txt", 0), 0u) << texts[3];
    EXPECT_EQ(t.waits.waits.size(), 3u);
    EXPECT_EQ(w.Option3[1].toolTip, "");
    EXPECT_EQ(w.Combo2.items.size(), 6u) << "the steps after it still run";
    EXPECT_TRUE(w.visible);
}

TEST_F(CommentOptionsTest, StartUpAppliesTheFileNamedByLine18)
{
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    ASSERT_TRUE(LoadMainWindow(app));
    EXPECT_EQ(w.Option3[1].text, "MODRT");
    EXPECT_EQ(w.Option5[0].toolTip, "Station Type: Standard");
}

} // namespace
} // namespace morvane

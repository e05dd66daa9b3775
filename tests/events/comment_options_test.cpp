#include "events/comment_options.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(AbbreviateCaption, TakesOutTheGroupsCharactersInTurnThenCuts)
{
    struct Case {
        const char* line;
        std::size_t limit;
        const char* removed;
        std::size_t cutTo;
        const char* caption;
    };
    const Case cases[] = {
        {"Moderate", 5, "EAI0", 5, "MODRT"},    // no E gives MODRAT, no A gives MODRT
        {"Standard", 7, "EOIA", 6, "STNDRD"},   // no E, O or I; no A gives STNDRD
        {"Stations", 7, "EOIA", 6, "STATINS"},  // stops as soon as it fits
        {"Structured", 7, "EOIA", 6, "STRUCT"}, // still too long after the series: cut to 6
        {"Gale 10 ft", 5, "EAI0", 5, "GL 1 "},  // the digit zero goes, then the cut
        {"Force Two", 5, "EAI0", 5, "FORC "},   // the letter O stays in the sea series
        {"Twilight", 5, "EOIA", 5, "TWLGH"},    {"overcast", 5, "EOIA", 5, "VRCST"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbbreviateCaption(c.line, c.limit, c.removed, c.cutTo), c.caption) << c.line;
}

// Groups as the window's design shows them.
CommentGroups Design()
{
    return {CommentGroup{"Station Type", {"A", "B", "C"}, {"", "", ""}},
            CommentGroup{"Sea", {"D", "E", "F"}, {"", "", ""}}, CommentGroup{"Day", {"G", "H"}, {"", ""}}};
}

TEST(LoadCommentOptions, LongTitlesAndBlankLinesKeepWhatIsShown)
{
    testing::TestApp t;
    const std::string path = "C:\\Morvane\\CommentOpt.txt";
    t.drives.write(path, JoinCrLf({"  Cast  ", "Standard", "", "Stations", std::string(25, 'S'), "Calm", "Moderate",
                                   "  ", "Light", "Day", "Night"}));
    const CommentGroups groups = LoadCommentOptions(Design(), t.files, t.dialogs, path);
    EXPECT_EQ(groups[kStationType].title, "Cast");
    EXPECT_EQ(groups[kStationType].captions, std::vector<std::string>({"STNDRD", "B", "STATINS"}));
    EXPECT_EQ(groups[kStationType].phrases, std::vector<std::string>({"Cast: Standard", "", "Cast: Stations"}));
    EXPECT_EQ(groups[kSeaConditions].title, "Sea") << "too long a title leaves the one shown";
    EXPECT_EQ(groups[kSeaConditions].captions, std::vector<std::string>({"Calm", "MODRT", "F"}));
    EXPECT_EQ(groups[kSeaConditions].phrases, std::vector<std::string>({"Sea: Calm", "Sea: Moderate", ""}));
    EXPECT_EQ(groups[kDayNight].title, "Light");
    EXPECT_EQ(groups[kDayNight].phrases, std::vector<std::string>({"Light: Day", "Light: Night"}));
}

TEST(LoadCommentOptions, AMissingFileChangesNothingAndAShortOneThrows)
{
    testing::TestApp t;
    const std::string path = "C:\\Morvane\\CommentOpt.txt";
    const CommentGroups groups = LoadCommentOptions(Design(), t.files, t.dialogs, path);
    EXPECT_EQ(groups[kSeaConditions].captions, Design()[kSeaConditions].captions);
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>({"Unable to find " + path}));
    t.drives.write(path, JoinCrLf(std::vector<std::string>(10, "Line")));
    EXPECT_THROW(LoadCommentOptions(Design(), t.files, t.dialogs, path), FileError);
}

} // namespace
} // namespace morvane

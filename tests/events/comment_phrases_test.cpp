/*
 * Checks how the phrase of a chosen option is put into the comments text and taken out again. The
 * caller names the group, its list of phrases and the position k in that list, counted from 0.
 * Both functions return the new text, or nullopt when there is nothing to change.
 */
#include "events/comment_options.h"
#include "events/comment_phrases.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

const std::vector<std::string> kStation = {"Station Type: Standard", "Station Type: Prodo", "Station Type: SCCOOS"};
const std::vector<std::string> kSea = {"Sea Conditions: Calm", "Sea Conditions: Moderate", "Sea Conditions: Rough"};
const std::vector<std::string> kDay = {"Day/Night: Day", "Day/Night: Night"};

TEST(WithOptionPhrase, WritesSwapsOrAppendsThePhraseOfItsGroup)
{
    struct Case {
        std::size_t group;
        const std::vector<std::string>& phrases;
        int k;
        const char* comments;
        std::optional<std::string> result;
    };
    // The group sets the separator: a sea phrase is added after "; " but a station phrase after
    // ";" alone. A bare "Comments: " takes the phrase without one, and an earlier phrase of the
    // same group is replaced, here Calm by Rough.
    const Case cases[] = {
        {kStationType, kStation, 1, "Comments: ", "Comments: Station Type: Prodo"},
        {kSeaConditions, kSea, 2, "Comments: Sea Conditions: Calm", "Comments: Sea Conditions: Rough"},
        {kSeaConditions, kSea, 0, "Comments: net torn", "Comments: net torn; Sea Conditions: Calm"},
        {kStationType, kStation, 2, "Comments: net torn", "Comments: net torn;Station Type: SCCOOS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithOptionPhrase(c.group, c.phrases, c.k, c.comments), c.result) << c.comments;
    EXPECT_EQ(WithOptionPhrase(kDayNight, kDay, 1, "Comments: Day/Night: Night"), std::nullopt)
        << "the chosen phrase is not added twice";
    EXPECT_EQ(WithOptionPhrase(kDayNight, {"", ""}, 1, "Comments: long enough"), std::nullopt)
        << "an empty phrase is never looked for";
    EXPECT_EQ(WithOptionPhrase(kDayNight, {"", kDay[1]}, 1, "Comments: long enough"),
              "Comments: long enough;Day/Night: Night");
}

TEST(WithoutOptionPhrase, TakesThePhraseOutWithItsSeparator)
{
    // This text and the next hold the separator that WithOptionPhrase does not write for their
    // group, so removal has to cope with both forms.
    EXPECT_EQ(WithoutOptionPhrase(kStationType, kStation, 1, "Comments: a; Station Type: Prodo"), "Comments: a");
    EXPECT_EQ(WithoutOptionPhrase(kSeaConditions, kSea, 1, "Comments: a;Sea Conditions: Moderate"), "Comments: a");
    EXPECT_EQ(WithoutOptionPhrase(kSeaConditions, kSea, 0, "Comments: Sea Conditions: Calm"), "Comments: ");
    EXPECT_EQ(WithoutOptionPhrase(kDayNight, kDay, 0, "Comments: a"), std::nullopt);
    EXPECT_EQ(WithoutOptionPhrase(kDayNight, {"", ""}, 0, "Comments: a"), std::nullopt);
}

} // namespace
} // namespace morvane

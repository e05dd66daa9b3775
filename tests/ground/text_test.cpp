/*
 * Pins two text helpers that change the caller's variables in place. SplitCommaFields fills a
 * vector the caller has sized and sets a count, and PadText lengthens a string. The cases also
 * cover what the two leave alone, such as older fields and text that is already wide enough.
 */
#include "ground/formats.h"
#include "ground/text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(SplitCommaFields, StoresTheTextsBeforeEachComma)
{
    // A field is stored when its comma is met, so "a,b,c" stores two and drops the c, and "abc"
    // stores none. Quotes do not protect a comma.
    const struct {
        const char* line;
        int count;
        std::vector<std::string> stored;
    } cases[] = {
        {"a,b,c", 2, {"a", "b"}}, {"a,b,c,", 3, {"a", "b", "c"}},         {"abc", 0, {}},
        {",,", 2, {"", ""}},      {"\"x,y\",z,", 3, {"\"x", "y\"", "z"}}, {" a , b ,", 2, {" a ", " b "}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields(20);
        // Starts away from the expected counts, so "abc" shows that the count is reset to 0.
        int count = 20;
        SplitCommaFields(c.line, fields, count);
        EXPECT_EQ(count, c.count) << c.line;
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_EQ(fields[i], c.stored[i]) << c.line << " field " << i;
    }
}

TEST(SplitCommaFields, LeavesOlderValuesAboveTheLastFieldStored)
{
    std::vector<std::string> fields(20);
    int count = 0;
    SplitCommaFields("1,2,3,4,", fields, count);
    SplitCommaFields("x,", fields, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(fields[0], "x");
    EXPECT_EQ(fields[1], "2");
    EXPECT_EQ(fields[3], "4");
}

TEST(SplitCommaFields, StopsWhenTheFieldsAreFull)
{
    std::vector<std::string> fields(2);
    int count = 0;
    SplitCommaFields("a,b,c,d,", fields, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b"}));
}

TEST(PadText, PadsOnTheChosenSideAndNeverShortens)
{
    // "l" works as "L". Blanks pad on the right but not on the left, and an unknown side such as
    // "X" leaves the text alone.
    const struct {
        const char* text;
        int width;
        const char* side;
        const char* pad;
        const char* result;
    } cases[] = {
        {"7", 3, "L", "0", "007"},  {"1234", 3, "L", "0", "1234"}, {"7", 3, "l", "0", "007"}, {"7", 3, "L", "s", "7"},
        {"7", 3, "R", "S", "7  "},  {"7", 3, "R", " ", "7  "},     {"7", 3, "L", " ", "7"},   {"7", 3, "X", "0", "7"},
        {"32", 3, "L", "0", "032"}, {"", 2, "R", "0", "00"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        PadText(text, c.width, c.side, c.pad);
        EXPECT_EQ(text, c.result) << c.text << " " << c.side << " " << c.pad;
    }
}

} // namespace
} // namespace morvane

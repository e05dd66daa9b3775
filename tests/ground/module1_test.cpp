/*
 * Checks the comma splitter and the padding helper, then the compact date and the Julian parts.
 * SplitCommaFields and PadText write into variables of the caller, so these tests also look at
 * what a call leaves untouched. The date tests compare returned texts.
 */
#include "ground/formats.h"
#include "ground/module1.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(SplitCommaFields, StoresTheTextsBeforeEachComma)
{
    // A field is stored when its comma is reached, so the text after the last comma is left out:
    // a,b,c gives two fields and a,b,c, gives three. Quotes have no meaning here, and a comma
    // between them splits as well.
    const struct {
        const char* line;
        int count;
        std::vector<std::string> stored;
    } cases[] = {
        {"a,b,c", 2, {"a", "b"}},
        {"a,b,c,", 3, {"a", "b", "c"}},
        {"abc", 0, {}},
        {",,", 2, {"", ""}},
        {"\"x,y\",z,", 3, {"\"x", "y\"", "z"}},
        {" a , b ,", 2, {" a ", " b "}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields(20);
        // The count starts at a wrong value on purpose of the check that the call sets it anew,
        // down to 0 for a line without commas.
        int count = 20;
        SplitCommaFields(c.line, fields, count);
        EXPECT_EQ(count, c.count) << c.line;
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_EQ(fields[i], c.stored[i]) << c.line << " field " << i;
    }
}

TEST(SplitCommaFields, LeavesOlderValuesAboveTheLastFieldStored)
{
    // Both calls share one vector. Only the count tells how many fields belong to the latest line,
    // so a caller reading past it meets the values of the line before, here 2 and 4.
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
    // The size of the vector is the limit: four fields are closed by commas, two are stored and
    // the count stays at 2.
    std::vector<std::string> fields(2);
    int count = 0;
    SplitCommaFields("a,b,c,d,", fields, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b"}));
}

TEST(PadText, PadsOnTheChosenSideAndNeverShortens)
{
    // The side is read in either letter case, and an unknown one such as X leaves the text alone.
    // S as the pad stands for a space, which is added on the right but not on the left.
    const struct {
        const char* text;
        int width;
        const char* side;
        const char* pad;
        const char* result;
    } cases[] = {
        {"7", 3, "L", "0", "007"},   {"1234", 3, "L", "0", "1234"}, {"7", 3, "l", "0", "007"},
        {"7", 3, "L", "s", "7"},     {"7", 3, "R", "S", "7  "},     {"7", 3, "R", " ", "7  "},
        {"7", 3, "L", " ", "7"},     {"7", 3, "X", "0", "7"},       {"32", 3, "L", "0", "032"},
        {"", 2, "R", "0", "00"},
    };
    for (const auto& c : cases) {
        // PadText changes the text in place, so each case needs a copy of its own.
        std::string text = c.text;
        PadText(text, c.width, c.side, c.pad);
        EXPECT_EQ(text, c.result) << c.text << " " << c.side << " " << c.pad;
    }
}

TEST(FormatNmeaDate, TurnsTheCompactDateIntoTheLogForm)
{
    // A date without a year part, 0101, takes its last two digits twice, as month and as year, and
    // gives 01-Jan-2001.
    const struct {
        const char* compact;
        const char* text;
    } cases[] = {
        {"050407", "05-Apr-2007"}, {"05042007", "05-Apr-2007"}, {"051307", "05--2007"},
        {"231226", "23-Dec-2026"}, {"", "--20"},                 {"0101", "01-Jan-2001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNmeaDate(c.compact), c.text) << c.compact;
}

TEST(MakeJulianParts, DayOfYearAndClockTime)
{
    const struct {
        CivilTime now;
        bool longForm;
        const char* day;
        const char* time;
    } cases[] = {
        {{2026, 2, 1, 9, 5, 12}, false, "032", "0905"},
        {{2026, 2, 1, 9, 5, 12}, true, "032", "090512"},
        {{2024, 12, 31, 23, 59, 0}, false, "366", "2359"},
        {{2026, 1, 1, 0, 0, 0}, false, "001", "0000"},
    };
    for (const auto& c : cases) {
        const JulianParts parts = MakeJulianParts(FromCivil(c.now), c.longForm);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.time, c.time);
        // The date part is compared by its day alone, as FormatDate shows no clock time.
        EXPECT_EQ(FormatDate(parts.date), FormatDate(FromCivil(c.now)));
    }
}

} // namespace
} // namespace morvane

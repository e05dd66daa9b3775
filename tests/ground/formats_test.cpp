/*
 * Checks the conversions between texts, numbers and times that the logger's files and boxes rely
 * on. The number tests cover reading, rounding and writing by pattern, and a fixture repeats some
 * of them under a locale with a decimal comma, since the files hold a point whatever the
 * computer's settings. The time tests build their times with FromCivil and compare the texts or
 * day numbers made from them. The compact NMEA date is tested together with MonthOfAbbreviation,
 * which has to know the month names that FormatNmeaDate writes.
 */
#include "ground/formats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <unistd.h>

namespace morvane {
namespace {

TEST(NumericValue, ReadsTheLeadingNumberOfAText)
{
    // Reading stops at the first character that can't continue the number, so 1.2.3 gives 1.2 and
    // 0701JD gives 701. Spaces inside are skipped, which makes 1 2 read as 12. An exponent counts
    // only with its digits: 1e3 is 1000 but 12E is 12. A text without a number gives 0, so 0 alone
    // doesn't tell whether there was one.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"57", 57},         {" 1", 1},      {"250.6", 250.6}, {"-117.2428", -117.2428},
        {"15000ms", 15000}, {"abc", 0},     {"", 0},          {"  ", 0},
        {"93.30", 93.3},    {"1 2", 12},    {"-", 0},         {".5", 0.5},
        {"1.2.3", 1.2},     {"1e3", 1000},  {"12E", 12},      {"+4", 4},
        {"0701JD", 701},    {"\t8\r\n", 8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(SingleValue, IsTheSinglePrecisionNumberAndInfinityBeyondItsRange)
{
    // The largest single is about 3.4e38, so 1e38 still fits while 3.5e38 becomes infinity, with
    // the sign kept.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"93.3", 93.3f}, {"93.30", 93.3f}, {"-117.2428", -117.2428f}, {"abc", 0},
        {"1e38", 1e38f}, {"3.5e38", inf},  {"-1e39", -inf},           {"1e300", inf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, TakesTheEvenNeighbourOfAHalf)
{
    // Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, but 250.6 gives 251 as
    // usual.
    const struct {
        double value;
        long long rounded;
    } cases[] = {{250.6, 251}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {26.5, 26}, {27.5, 28}, {0.49, 0}, {-0.51, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

// A computer whose locale writes decimal commas, as Qt takes the user's
// locale at start: on Linux built with localedef into a folder of the
// test's own; Windows has its locales built in.
class DecimalCommaLocale : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, but TearDown still runs and puts things back.
    void SetUp() override
    {
#ifdef _WIN32
        if (!std::setlocale(LC_ALL, "German_Germany.1252"))
            GTEST_SKIP() << "Windows has no German locale here";
#else
        // The process number keeps the folders of test runs going on at the same time apart.
        folder_ = std::filesystem::temp_directory_path() / ("morvane-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string make = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' 2>/dev/null";
        // localedef says 1 when it only warned; whether the locale is there
        // is what setlocale tells.
        [[maybe_unused]] const int made = std::system(make.c_str());
        // LOCPATH tells the C library where to look for locales, so it has to be set before
        // setlocale is called.
        if (::setenv("LOCPATH", folder_.c_str(), 1) != 0 || !std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE locale could be made (localedef and the locales' sources are needed)";
#endif
        // With a point here the test would pass without having tested anything.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    // The locale and LOCPATH belong to the whole process, so without this the tests that follow
    // would run with the decimal comma.
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
#ifndef _WIN32
        ::unsetenv("LOCPATH");
        // With an error code the removal doesn't throw, so a folder left behind can't fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
#endif
    }

private:
    std::filesystem::path folder_;
};

TEST_F(DecimalCommaLocale, NumbersAreReadAndWrittenWithTheirPointAsTheFilesHoldThem)
{
    // A conversion that followed the locale would stop at the point and give 32.
    EXPECT_DOUBLE_EQ(NumericValue("32.868725"), 32.868725);
    EXPECT_DOUBLE_EQ(NumericValue("-117.2428"), -117.2428);
    EXPECT_EQ(FormatNumber(32.868725, "00.000000"), "32.868725");
    EXPECT_EQ(FormatNumber(-117.2428, "#000.00000"), "-117.24280");
    EXPECT_EQ(FormatNumber(93.3, "##0.0"), "93.3");
}

TEST(FormatNumber, FixedPointPatterns)
{
    // Each 0 in a pattern is a digit always written and each # one written only when needed, so
    // 5.5 as 00.00000 is 05.50000. The sign stands before the padding and a number too large for
    // the pattern widens it. The double 2.675 lies slightly below the half, yet 02.68 is expected,
    // so rounding must not go by the exact binary value. A negative number that rounds to zero
    // loses its sign.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {32.868723333, "00.00000", "32.86872"},
        {-117.242796667, "#000.00000", "-117.24280"},
        {-117.2345, "000.00000", "-117.23450"},
        {5.5, "00.00000", "05.50000"},
        {-5.5, "#000.00000", "-005.50000"},
        {static_cast<double>(32.868725f), "00.000000", "32.868725"},
        {static_cast<double>(-117.242798f), "00.000000", "-117.242798"},
        {0.0, "00.000000", "00.000000"},
        {15.23, "00.00", "15.23"},
        {33.456, "00.000", "33.456"},
        {2.675, "00.00", "02.68"},
        {0.05, "##0.0", "0.1"},
        {-0.05, "##0.0", "-0.1"},
        {1234.56, "##0.0", "1234.6"},
        {93.30269783188953, "##0.0", "93.3"},
        {79.99999753104903, "##0.0", "80.0"},
        {59.99996705267833, "##0.0", "60.0"},
        {9.96, "##0.0", "10.0"},
        {99.999999, "00.00000", "100.00000"},
        {-0.00001, "##0.0", "0.0"},
        {-99, "00.000000", "-99.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

TEST(DateAndTimeForms, ShowTheLoggersFixedForms)
{
    // Hour, minute and second all have one digit here, so a missing leading zero would show.
    const LocalTime t = FromCivil({2026, 12, 23, 7, 5, 9});
    EXPECT_EQ(FormatDate(t), "23-Dec-2026");
    EXPECT_EQ(FormatTime(t), "07:05:09");
    EXPECT_EQ(FormatLongTime(t), "07:05:09");
    EXPECT_EQ(FormatShortTime(t), "07:05");
    EXPECT_EQ(FormatDate(FromCivil({2007, 4, 5, 23, 59, 59})), "05-Apr-2007");
    EXPECT_EQ(FormatLongTime(FromCivil({2007, 4, 5, 23, 59, 59})), "23:59:59");
}

TEST(DayOfYear, CountsFromTheFirstOfJanuary)
{
    EXPECT_EQ(DayOfYear(FromCivil({2026, 1, 1, 0, 0, 0})), 1);
    EXPECT_EQ(DayOfYear(FromCivil({2026, 2, 1, 9, 5, 0})), 32);
    // 2024 is a leap year, so its last day is 366 where that of 2026 is 365.
    EXPECT_EQ(DayOfYear(FromCivil({2024, 12, 31, 23, 0, 0})), 366);
    EXPECT_EQ(DayOfYear(FromCivil({2026, 12, 31, 23, 0, 0})), 365);
}

TEST(CivilTime, RoundTripsThroughLocalTime)
{
    const CivilTime c{2026, 12, 23, 18, 30, 1};
    const CivilTime back = ToCivil(FromCivil(c));
    EXPECT_EQ(back.year, 2026);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(back.day, 23);
    EXPECT_EQ(back.hour, 18);
    EXPECT_EQ(back.minute, 30);
    EXPECT_EQ(back.second, 1);
}

TEST(FormatNmeaDate, TurnsTheCompactDateIntoTheLogForm)
{
    // The first two characters are the day, the next two the month, and the last two go after 20
    // as the year, which is why six and eight digits give the same date. Nothing is rejected:
    // month 13 or 0: leaves the name empty, and a lone 5 serves as both day and year, giving
    // 5--205.
    const struct {
        const char* compact;
        const char* text;
    } cases[] = {
        {"050407", "05-Apr-2007"},
        {"05042007", "05-Apr-2007"},
        {"051307", "05--2007"},
        {"231226", "23-Dec-2026"},
        {"", "--20"},
        {"0101", "01-Jan-2001"},
        {"050:07", "05--2007"},
        {"5", "5--205"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNmeaDate(c.compact), c.text) << c.compact;
}

// Every month the date writer names is read back as its number; any other
// text, another letter case included, names none.
TEST(MonthOfAbbreviation, ReadsBackEveryMonthTheDatesName)
{
    for (int month = 1; month <= 12; ++month) {
        const std::string compact = "01" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "26";
        // The compact date for month 4 is 010426, written as 01-Apr-2026, and three characters
        // from position 3 are Apr.
        const std::string name = FormatNmeaDate(compact).substr(3, 3);
        EXPECT_EQ(MonthOfAbbreviation(name), month) << name;
    }
    // 0 stands for no month, and the match has to be exact in length and letter case.
    for (const char* other : {"", "De", "dec", "DEC", "Decx", "Dez"})
        EXPECT_EQ(MonthOfAbbreviation(other), 0) << other;
}

TEST(MakeJulianParts, DayOfYearAndClockTime)
{
    // The day is padded to three digits, so 1 February is 032. The long form adds the seconds to
    // the clock time; the short form cuts them off without rounding, so 09:05:12 gives 0905.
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
        EXPECT_EQ(FormatDate(parts.date), FormatDate(FromCivil(c.now)));
    }
}

} // namespace
} // namespace morvane

// The numbers of sentence fields: the value strtod gives, for digits with at
// most one point, and nothing for any other text.
#include "nav/sentence_number.h"

#include "ground/formats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace morvane {
namespace {

// Picks the fields the reader must accept. "." passes the character test, so it is excluded by
// itself. find and rfind agree when there is one point or none (both give npos then), while
// "1.2.3" fails with 1 against 3.
bool IsPlainNumber(const std::string& field)
{
    return !field.empty() && field != "." && field.find_first_not_of("0123456789.") == std::string::npos &&
           field.find('.') == field.rfind('.');
}

// Folds the result and the out-parameter into one optional, so one comparison checks both; value
// starts unset and is read only after true.
std::optional<double> NumberOf(const std::string& field)
{
    double value;
    return SentenceNumber(field, value) ? std::optional(value) : std::nullopt;
}

TEST(SentenceNumber, GivesTheValueStrtodGivesForEveryNumberOfTheGoldenLogs)
{
    int numbers = 0;
    for (const char* name :
         {"gn_south_east", "mixed_talkers_rmc_first", "south_west", "no_fix", "chatter_2kbs", "new_year", "ten_hz"}) {
        std::ifstream in(std::string(MORVANE_FIXTURES) + "/nmea/" + name + ".nmea", std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string field;
        for (const char c : log) {
            // A star ends a field as well, so the digits after it are tested when they are plain.
            if (c != ',' && c != '*' && c != '\r' && c != '\n') {
                field += c;
                continue;
            }
            if (IsPlainNumber(field)) {
                double value;
                ASSERT_TRUE(SentenceNumber(field, value)) << field;
                // Compares exactly: a value one bit away from strtod's fails.
                EXPECT_EQ(value, std::strtod(field.c_str(), nullptr)) << field;
                ++numbers;
            }
            field.clear();
        }
    }
    // Keeps the test from passing on logs that gave it nothing to compare.
    EXPECT_GT(numbers, 1000) << "the logs hold the numbers of many fixes";
}

TEST(SentenceNumber, ReadsDigitsWithOnePointAndNothingElse)
{
    // Fifteen digits stay below 2^53 and fit a double exactly; longer has 17 digits and decimals
    // 24, where rounding matters. tiny is 1e-401, which strtod turns into 0.
    const std::string longest = "123456789012345", longer = "1234567890123456.5",
                      decimals = "0.12345678901234567890123", huge = std::string(400, '9'),
                      tiny = "0." + std::string(400, '0') + "1";
    for (const std::string& field : {std::string("52.1234"), std::string("5."), std::string(".5"), std::string("0"),
                                     std::string("0000000000000000000032"), longest, longer, decimals, tiny})
        EXPECT_EQ(NumberOf(field), std::strtod(field.c_str(), nullptr)) << field;
    EXPECT_EQ(NumberOf(huge), NumericValue(huge)) << "beyond a double, as the logger always read it";
    // strtod itself would take several of these, such as "-1", "1e5" and "inf".
    for (const char* field : {"", ".", "1.2.3", "-1", "+1", "1e5", "1E5", "inf", "nan", " 1", "1 ", "0x1A", "1,5"})
        EXPECT_FALSE(NumberOf(field)) << field;
}

TEST(SentenceNumberBelow, TellsWhatTheValueStrtodGivesTells)
{
    // Near 60 doubles lie about 7e-15 apart: "59.99999999999999" stays below, but
    // "59.999999999999999999" rounds to 60 and must give false.
    for (const char* field : {"59.9999999999999", "59.99999999999999", "59.999999999999999999", "0059.99999999999",
                              "60", "60.", "60.0000000000000", "60.00000000000000000001", "5", ".5", "0", "999"}) {
        const double value = std::strtod(field, nullptr);
        EXPECT_EQ(SentenceNumberBelow(field, 60), value < 60) << field;
        EXPECT_EQ(SentenceNumberBelow(field, 1), value < 1) << field;
    }
    for (const char* field : {"", ".", "1.2.3", "-1", "5x"})
        EXPECT_FALSE(SentenceNumberBelow(field, 60)) << field;
}

} // namespace
} // namespace morvane

/*
 * Pins the turning of a latitude and longitude into a grid line and station against reference
 * values, first through the intermediate steps and then as the one-decimal texts. TraceLineStation
 * lays the steps open and LineStationFromPosition gives the texts. The traced numbers are compared
 * through Digits, so a change in the last bit of a step shows up as a different text.
 */
#include "grid/line_station.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace morvane {
namespace {

// The shortest text that reads back as the same double: the digits of the
// grid's reference values.
std::string Digits(double value)
{
    // 64 characters are ample for a double in this form. to_chars writes no closing null, so the
    // string must be bounded by the end it returns.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

TEST(LineStationFromPosition, ReproducesTheWorkedExampleStepByStep)
{
    // The inputs are single precision, which is why the traced latitude is 32.9557991027832 and
    // not 32.9558.
    const LineStationTrace t = TraceLineStation(32.9558f, -117.3053f);
    EXPECT_EQ(Digits(t.latitude), "32.9557991027832");
    EXPECT_EQ(Digits(t.longitude), "-117.3052978515625");
    EXPECT_EQ(Digits(t.M0), "36.15473287647549");
    EXPECT_EQ(Digits(t.Mercator), "34.72845236010368");
    EXPECT_EQ(Digits(t.A), "-0.8234634400671837");
    EXPECT_EQ(Digits(t.B), "-3.021238708370322");
    EXPECT_EQ(Digits(t.C), "-1.6469268801343675");
    EXPECT_EQ(Digits(t.D), "-1.510619354185161");
    EXPECT_EQ(Digits(t.E), "33.42021762393089");
    const char* passes[] = {"31.85352754084809", "31.845942375633896", "31.845905329567955", "31.845905148626855",
                            "31.845905147743096"};
    // The passes close in on a limit, moving by about 0.0076, 0.000037, 0.00000018 and
    // 0.0000000009, so one pass fewer would already change the digits.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Digits(t.passes[static_cast<std::size_t>(k)]), passes[k]) << "pass " << k + 1;
    EXPECT_EQ(Digits(t.line), "93.30269783188953");
    EXPECT_EQ(Digits(t.station), "26.70318134879679");
}

TEST(LineStationFromPosition, TheOriginKeepsTheResidueOfTheInverseStep)
{
    // The residue disappears only in the one-decimal texts: 79.99999753 becomes 80.0 and
    // 59.99996705 becomes 60.0 in the cases below.
    const LineStationTrace t = TraceLineStation(34.15f, -121.15f);
    EXPECT_EQ(Digits(t.line), "79.99999753104903");
    EXPECT_EQ(Digits(t.station), "59.99996705267833");
}

TEST(LineStationFromPosition, GivesTheGridTexts)
{
    struct Case {
        float latitude, longitude;
        const char* line;
        const char* station;
    };
    const Case cases[] = {
        {32.9558f, -117.3053f, "93.3", "26.7"},  {34.15f, -121.15f, "80.0", "60.0"},
        {33.0f, -118.0f, "91.6", "34.1"},        {34.4f, -120.5f, "80.3", "51.1"},
        {32.86872f, -117.2428f, "93.8", "26.6"},
    };
    for (const Case& c : cases) {
        std::string line, station;
        LineStationFromPosition(c.latitude, c.longitude, line, station);
        EXPECT_EQ(line, c.line) << c.latitude << " " << c.longitude;
        EXPECT_EQ(station, c.station) << c.latitude << " " << c.longitude;
    }
}

} // namespace
} // namespace morvane

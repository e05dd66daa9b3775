// The decoder's judgement of a position at the edges of the globe: the
// decoder and PositionOf agree on every one.
#include "nav/nmea_sentence.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(DecodeSentences, APositionAtTheEdgeOfTheGlobeIsJudgedAsPositionOfJudgesIt)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        bool valid;
    };
    // The bound is put to the double that degrees plus minutes / 60 gives: 1e-13 of a minute adds
    // 1.7e-15 degree, less than the 1.4e-14 between doubles near 90, and vanishes, while 1e-11
    // adds 1.7e-13 and counts. 8960.0000 also sums to 90, but is refused for its minutes.
    const Case cases[] = {
        {"9000.0000,N", "11714.5678,W", true},          {"9000.0001,S", "11714.5678,W", false},
        {"9000.0000000000001,N", "11714.5678,W", true}, // rounds to 90 in double
        {"9000.00000000001,N", "11714.5678,W", false},  {"8959.99999999999,N", "11714.5678,W", true},
        {"9100.0000,N", "11714.5678,W", false},         {"8960.0000,N", "11714.5678,W", false}, // minutes reach 60
        {"3252.1234,N", "18000.0000,E", true},          {"3252.1234,N", "18000.0001,W", false},
        {"3252.1234,N", "17959.9999999999,W", true},    {"3252.1234,N", "18100.0000,E", false},
        {"0000.0000,S", "00000.0000,E", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        const std::string line =
            std::string("$GPRMC,183001.00,A,") + c.latitude + "," + c.longitude + ",0.0,0.0,231226,,,A*4D";
        SentenceFields fields;
        SplitSentence(line, fields, kDecodedFields);
        PositionFix fix;
        // The RMC has status A and a date of its own, so with no secondary the position is the one
        // thing left that can fill noFix.
        DecodeSentences("$GPRMC", "", fields, nullptr, fix);
        EXPECT_EQ(fix.noFix, c.valid ? "" : "no valid position");
        EXPECT_EQ(PositionOf(fix.parts).has_value(), c.valid);
    }
}

} // namespace
} // namespace morvane

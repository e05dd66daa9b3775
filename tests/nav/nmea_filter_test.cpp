#include "nav/nmea_filter.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(NmeaFilter, TakesSentencesAndNothingElse)
{
    const struct {
        std::string line;
        bool taken;
    } cases[] = {
        {"$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26", true},
        {"$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D", true},
        {"$gpzda,183001.00,23,12,2026,00,00*69", false},       // the address field is upper case
        {"$GPZDA,183001.00,23,12,2026,00,00*69", true},
        {"$GPZDA,183001.00,23,12,2026,00,00*6f", false},       // wrong checksum
        {"$GPZDA,183001.00,23,12,2026,00,00*6", false},        // one digit
        {"$GPZDA,183001.00,23,12,2026,00,00*6G", false},       // no hex digit
        {"$GPZDA,183001.00*,23,12,2026,00,00", false},         // "*" not before the checksum
        {"$GPZDA,183001.00,23,12,2026,00,00", true},           // no checksum given
        {"!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", true},
        {"!aivdm,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", false},
        {"GPGGA,183001.00,3252.1234,N", false},                // no start
        {" $GPGGA,183001.00", false},
        {"$", false},
        {"$,", false},
        {"$*00", false},
        {std::string("$GPGGA,18\t3001"), false},             // a control character
        {"$GPGGA,18\xb0", false},                             // not ASCII
        {"$PGRME,15.0,M,45.0,M,25.0,M*1C", true},             // proprietary
        {"$" + std::string(81, 'A'), true},                   // 82 characters
        {"$" + std::string(82, 'A'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNmeaSentence(c.line), c.taken) << c.line;
}

TEST(NmeaFilter, SplitsADatagramIntoItsSentencesAndCountsWhatIsDropped)
{
    const std::string gga = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26";
    const std::string zda = "$GPZDA,183001.00,23,12,2026,00,00*69";
    const struct {
        std::string datagram;
        std::vector<std::string> sentences;
        long dropped;
    } cases[] = {
        {gga + "\r\n", {gga}, 0},
        {gga, {gga}, 0},
        {gga + "\r\n" + zda + "\r\n", {gga, zda}, 0},
        {gga + "\n" + zda + "\r" + gga, {gga, zda, gga}, 0},
        {gga + "\r\nnoise\r\n" + zda + "*00\r\n", {gga}, 2},
        {"", {}, 1},
        {"\r\n\r\n", {}, 1},
        {std::string(1472 - 2 - gga.size(), ' ') + "\r\n" + gga, {gga}, 1},
        {std::string(1473 - 2 - gga.size(), ' ') + "\r\n" + gga, {}, 1},
    };
    for (const auto& c : cases) {
        const DatagramSentences taken = SentencesOfDatagram(c.datagram);
        EXPECT_EQ(taken.sentences, c.sentences) << c.datagram.size();
        EXPECT_EQ(taken.dropped, c.dropped) << c.datagram.size();
    }
}

} // namespace
} // namespace morvane

/*
 * Checks which lines pass as NMEA sentences and how a UDP datagram is taken apart into them.
 * SentenceFault judges one line and names the cause if it is to be dropped. SentencesOfDatagram
 * splits a datagram, returns the good sentences in order and counts the rest by cause. Both depend
 * on how a sentence ended: a checksum or a line end shows that it is complete, and without either
 * it counts as cut short.
 */
#include "nav/nmea_filter.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// A survey-grade receiver's sentences: 8 decimals of minutes, an RTK fix,
// 91 and 87 characters.
const std::string kLongGga =
    "$GNGGA,163157.00,4404.14083412,N,12118.85886035,W,4,24,0.5,1113.027,M,-21.307,M,1.0,0001*59";
// Both are longer than the 82 characters of the classic NMEA limit, so a filter that held to it
// would drop them.
const std::string kLongRmc = "$GNRMC,163157.00,A,4404.14083412,N,12118.85886035,W,0.0123,231.40,140326,15.10,E,R,V*5F";

TEST(NmeaFilter, TakesSentencesAndNothingElse)
{
    // The same text can fail in two ways: "*6" before a line end is a bad checksum, but without
    // one it is cut short. The last two rows mark the length limit: "$" with kMaxNmeaSentence - 1
    // letters is exactly as long as allowed, and one letter more is too long.
    const struct {
        std::string line;
        // True if a line end followed the text.
        bool whole;
        // Empty when the sentence is taken.
        std::optional<DropCause> fault;
    } cases[] = {
        {"$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26", true, std::nullopt},
        {"$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D", true, std::nullopt},
        {kLongGga, true, std::nullopt},
        {kLongRmc, false, std::nullopt},                                    // with its checksum it needs no line end
        {"$gpzda,183001.00,23,12,2026,00,00*69", true, DropCause::NotNmea}, // the address field is upper case
        {"$GPZDA,183001.00,23,12,2026,00,00*69", true, std::nullopt},
        {"$GPZDA,183001.00,23,12,2026,00,00*6f", true, DropCause::BadChecksum},
        {"$GPZDA,183001.00,23,12,2026,00,00*6", true, DropCause::BadChecksum},  // one digit
        {"$GPZDA,183001.00,23,12,2026,00,00*6", false, DropCause::CutShort},    // the rest never came
        {"$GPZDA,183001.00,23,12,2026,00,00*6G", true, DropCause::BadChecksum}, // no hex digit
        {"$GPZDA,183001.00*,23,12,2026,00,00", true, DropCause::BadChecksum},   // "*" not before the checksum
        {"$GPZDA,183001.00,23,12,2026,00,00", true, std::nullopt},              // no checksum, a line end after it
        {"$GNRMC,163157.00,A,4404.14083,N,12118.85886,W,0.", false, DropCause::CutShort}, // cut by a bridge
        {"!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", true, std::nullopt},
        {"!aivdm,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", true, DropCause::NotNmea},
        {"GPGGA,183001.00,3252.1234,N", true, DropCause::NotNmea}, // no start
        {" $GPGGA,183001.00", true, DropCause::NotNmea},
        {"$", true, DropCause::NotNmea},
        {"$,", true, DropCause::NotNmea},
        {"$*00", true, DropCause::NotNmea},
        {std::string("$GPGGA,18\t3001"), true, DropCause::NotNmea}, // a control character
        {"$GPGGA,18\xb0", true, DropCause::NotNmea},                // not ASCII
        {"$PGRME,15.0,M,45.0,M,25.0,M*1C", true, std::nullopt},     // proprietary
        {"$" + std::string(kMaxNmeaSentence - 1, 'A'), true, std::nullopt},
        {"$" + std::string(kMaxNmeaSentence, 'A'), true, DropCause::TooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SentenceFault(c.line, c.whole), c.fault);
    }
}

// Builds the expected counts through add; causes that aren't named stay as in a new DropCounts.
DropCounts Drops(std::initializer_list<std::pair<DropCause, long>> counts)
{
    DropCounts d;
    for (const auto& [cause, n] : counts)
        d.add(cause, n);
    return d;
}

TEST(NmeaFilter, SplitsADatagramIntoItsSentencesAndCountsWhatIsDropped)
{
    const std::string gga = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26";
    const std::string rmc = "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D";
    const std::string zda = "$GPZDA,183001.00,23,12,2026,00,00*69";
    // Without a checksum, only a line end after it can show that nothing is missing.
    const std::string bare = "$GPZDA,183001.00,23,12,2026,00,00";
    // Built by count, because a literal of NULs would be taken as an empty C string.
    const std::string nul(4, '\0');
    // A datagram with nothing in it counts as one drop, however many line ends or NULs it holds. A
    // "$" inside a line starts a new sentence: the one before it stands if it has its checksum and
    // is cut short if it is bare. Halves of a sentence in separate datagrams aren't joined, and
    // each is dropped for its own cause.
    const struct {
        const char* name;
        std::string datagram;
        // In the order of arrival, without line ends or NUL padding.
        std::vector<std::string> sentences;
        // The blanks fill the datagram to exactly 1472 bytes, the UDP payload of a 1500-byte
        // Ethernet frame, and count as one line that is not NMEA. With 1473 the whole datagram
        // goes as a single TooLong, and the good sentence in it is lost too.
        DropCounts dropped;
    } cases[] = {
        {"one sentence", gga + "\r\n", {gga}, {}},
        {"without its line end", gga, {gga}, {}},
        {"two lines", gga + "\r\n" + zda + "\r\n", {gga, zda}, {}},
        {"any line end", gga + "\n" + zda + "\r" + gga, {gga, zda, gga}, {}},
        {"noise and a bad sum",
         gga + "\r\nnoise\r\n" + zda + "*00\r\n",
         {gga},
         Drops({{DropCause::NotNmea, 1}, {DropCause::BadChecksum, 1}})},
        {"nothing", "", {}, Drops({{DropCause::NotNmea, 1}})},
        {"line ends only", "\r\n\r\n", {}, Drops({{DropCause::NotNmea, 1}})},
        {"as large as a frame",
         std::string(1472 - 2 - gga.size(), ' ') + "\r\n" + gga,
         {gga},
         Drops({{DropCause::NotNmea, 1}})},
        {"larger than a frame",
         std::string(1473 - 2 - gga.size(), ' ') + "\r\n" + gga,
         {},
         Drops({{DropCause::TooLong, 1}})},
        {"high precision", kLongGga + "\r\n" + kLongRmc + "\r\n", {kLongGga, kLongRmc}, {}},
        {"run together", gga + rmc + "\r\n", {gga, rmc}, {}},
        {"run together, the last bare", gga + bare + "\r\n", {gga, bare}, {}},
        {"NUL before the $", nul + gga + "\r\n", {gga}, {}},
        {"NUL padding after", gga + "\r\n" + nul, {gga}, {}},
        {"NUL only", nul, {}, Drops({{DropCause::NotNmea, 1}})},
        {"a bare sentence whole", bare + "\r\n", {bare}, {}},
        {"a bare sentence cut", bare, {}, Drops({{DropCause::CutShort, 1}})},
        {"the first half of a GGA", gga.substr(0, 30), {}, Drops({{DropCause::CutShort, 1}})},
        {"the second half of a GGA", gga.substr(30) + "\r\n", {}, Drops({{DropCause::NotNmea, 1}})},
        {"a bare sentence run into", bare + gga + "\r\n", {gga}, Drops({{DropCause::CutShort, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DatagramSentences taken = SentencesOfDatagram(c.datagram);
        EXPECT_EQ(taken.sentences, c.sentences);
        // Compared cause by cause, so a drop counted under the wrong cause fails even if the total
        // is right.
        EXPECT_EQ(taken.dropped.by, c.dropped.by);
    }
}

} // namespace
} // namespace morvane

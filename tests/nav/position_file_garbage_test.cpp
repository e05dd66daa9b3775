/*
 * Feeds the position file reader junk, oversized input and files that fail to read, and checks how
 * the read ends. A table case makes its content, NavApp serves it as the position file, and the
 * read must end in no sentence, in no fix or in the question to the operator, whose answer has to
 * be scripted before the read. Two further reads cover a file that is there but fails to read,
 * once or for good.
 */
#include "nav_app.h"

#include <functional>
#include <random>

namespace morvane {
namespace {

using testing::NavApp;
using testing::NavFixture;

enum class End { NoSentence, NoFix, Question };

// Bytes from a fixed seed, the same on every machine.
std::string RandomBytes(std::size_t n, std::uint32_t seed)
{
    // The standard fixes the sequence of mt19937 but not that of its distributions, so the low
    // byte is taken straight from the generator.
    std::mt19937 generator(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Doubles the text until it is long enough, then cuts it, perhaps in mid-line: 18 bytes pass 50 MB
// after 22 doublings. The part must not be empty, or the loop never ends.
std::string Repeat(const std::string& part, std::size_t bytes)
{
    std::string text = part;
    while (text.size() < bytes)
        text += text;
    text.resize(bytes);
    return text;
}

// Whatever the file holds, the read ends in its own failure path, in "no
// sentence" or in "no fix", never in a crash or a hang.
TEST(ReadPositionFileGarbage, EndsInAFailurePathOrInNoSentence)
{
    std::string binary;
    // The first match wins, so a CR stands only at multiples of 11 that neither 5 nor 7 divides:
    // 11, 22, 33, 44, 66 and so on, 187 in all.
    for (int k = 0; k < 3000; ++k)
        binary += static_cast<char>(k % 7 == 0 ? '\0' : (k % 5 == 0 ? '\xFF' : (k % 11 == 0 ? '\r' : 'G')));
    struct Case {
        const char* name;
        std::function<std::string()> content; // made when its turn comes
        End end;
    };
    // A random byte is CR or LF 2 times in 256, so 8192 bytes hold about 64 line ends and 300
    // bytes about two, which is what parts the first two cases.
    const Case cases[] = {
        {"random bytes, many lines", [] { return RandomBytes(8192, 1); }, End::Question},
        {"random bytes, a few lines", [] { return RandomBytes(300, 2); }, End::NoSentence},
        {"binary junk with lone CRs", [&] { return binary; }, End::Question},
        {"no line ends at all", [] { return std::string(4096, '\0'); }, End::NoSentence},
        {"a line of 100,000 characters", [] { return std::string(100000, 'x') + "\r\n"; }, End::NoSentence},
        {"a sentence of 100,000 characters",
         [] { return "$GPGGA,183001.00,3252.1234,N,11714.5678,W," + std::string(100000, '7') + "\r\n"; }, End::NoFix},
        {"a sentence of 100,000 commas", [] { return "$GPGGA," + std::string(100000, ',') + "\r\n"; }, End::NoFix},
        {"a sentence whose fields are junk",
         [] {
             // The text holds NUL bytes; sizeof keeps them, where a string made from the bare
             // pointer would stop at the first.
             const char junk[] = "$GPGGA,\xFF\xFE,\x01\x02,N,-,W,\r\n$GPRMC,\0\0,A,,,,,,,\xFF\xFF\xFF\r\n";
             return std::string(junk, sizeof junk - 1);
         },
         End::NoFix},
        {"50 MB of short lines", [] { return Repeat("$GPGSV,3,1,11*7A\r\n", 50u << 20); }, End::Question},
        {"50 MB in one line after a sentence",
         [] { return NavFixture("gga_rmc.txt").substr(0, 60) + Repeat("0123456789,", 50u << 20); }, End::NoFix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavApp t;
        t.position(c.content());
        if (c.end == End::Question)
            t.dialogs.expect("Unable to READ from the server!", Answer::No);
        t.read();
        if (c.end == End::NoSentence) {
            EXPECT_EQ(t.panel(3), "GPS Status: BAD!");
        }
        if (c.end == End::NoFix) {
            EXPECT_EQ(t.panel(2), "GPS Status: NO FIX");
            EXPECT_TRUE(t.waits.waits.empty()) << "no fix is no reason to wait";
        }
        EXPECT_EQ(t.parts.latDegrees, "");
        EXPECT_EQ(t.nav.UtcDate, "");
    }
}

TEST(ReadPositionFileGarbage, AFileThatVanishesBeforeTheReadIsRetried)
{
    NavApp once;
    once.position(NavFixture("gga_rmc.txt"));
    once.files.failReads(once.path(), 1); // exists, then the read fails
    once.read();
    EXPECT_EQ(once.waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(2)});
    EXPECT_EQ(once.panel(2), "GPS Status: GOOD");

    NavApp gone;
    gone.position(NavFixture("gga_rmc.txt"));
    // Without a count the reads keep failing; the seventh failure brings up the question, and No
    // ends it.
    gone.files.failReads(gone.path());
    gone.dialogs.expect("Unable to READ from the server!", Answer::No);
    gone.read();
    EXPECT_EQ(gone.files.readsOf(gone.path()), 7);
    EXPECT_EQ(gone.nav.UtcTime, "");
}

} // namespace
} // namespace morvane

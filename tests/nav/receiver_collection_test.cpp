// The collection of the GPS window with the receivers sold today: other
// talkers, busy feeds of satellite sentences, a garbled serial line, the
// UDP senders.
#include "comm_check_app.h"
#include "nmea_text.h"

namespace morvane {
namespace {

using testing::CommCheckApp;
using testing::Sentence;

// The file as the collector writes it: primary first, each sentence in quotes with a CR before the
// closing quote and CR LF after it.
std::string Records(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\r\"\r\n\"" + secondary + "\r\"\r\n";
}

const std::string kGnGga = Sentence("GNGGA,183001.00,3252.1234,N,11714.5678,W,1,14,0.8,5.0,M,-35.6,M,,");
const std::string kGnRmc = Sentence("GNRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A");

// One second of a multi-constellation receiver's satellite chatter.
std::string Chatter()
{
    std::string lines;
    // Twenty GSV, four GSA and one GST, none of a configured type: they can push a fix off the
    // display but have no place in the file.
    for (const char* talker : {"GP", "GL", "GA", "GB"})
        for (int k = 1; k <= 5; ++k)
            lines += Sentence(std::string(talker) + "GSV,5," + std::to_string(k) +
                              ",19,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45") +
                     "\r\n";
    for (int k = 0; k < 4; ++k)
        lines += Sentence("GNGSA,A,3,01,02,12,14,15,17,19,24,25,,,,1.6,0.8,1.4") + "\r\n";
    return lines + Sentence("GNGST,183001.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5") + "\r\n";
}

TEST(ReceiverCollection, TheConfiguredSentencesAreTakenWithAnyTalker)
{
    CommCheckApp t; // lines 14 and 15: $GPGGA and $GPRMC
    t.go();
    // The RMC arrives first, yet the file holds the GGA first: the order is that of the
    // configuration, not of arrival.
    t.serial.arrive(kGnRmc + "\r\n" + kGnGga + "\r\n");
    t.tick();
    EXPECT_EQ(t.file(), Records(kGnGga, kGnRmc));
    // Reads back what was just collected, so writer and reader must agree on the record format.
    t.read();
    EXPECT_EQ(t.nav.UtcDate, "23-Dec-2026");
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
}

TEST(ReceiverCollection, ABusyReceiverStillGetsItsFixIntoTheFile)
{
    CommCheckApp t;
    t.go();
    // 5 seconds of a receiver that sends about 1.7 KB a second, its fix
    // sentences first in each cycle.
    std::string input;
    for (int second = 0; second < 5; ++second)
        input += kGnGga + "\r\n" + kGnRmc + "\r\n" + Chatter();
    // With less input the fix could still stand in the display, and the test would not show that
    // the file is fed from what arrived rather than from the shortened text.
    ASSERT_GT(input.size(), 4 * kDisplayChars);
    t.serial.arrive(input);
    t.tick();
    EXPECT_EQ(t.f.txtDisplay.text.size(), kDisplayChars);
    EXPECT_EQ(t.f.txtDisplay.text.find("GNGGA"), std::string::npos) << "the display has only chatter left";
    EXPECT_EQ(t.file(), Records(kGnGga, kGnRmc));
}

TEST(ReceiverCollection, ASerialSentenceWithABadChecksumIsDroppedAndCounted)
{
    CommCheckApp t;
    t.go();
    t.serial.arrive(kGnGga + "\r\n" + kGnRmc + "\r\n");
    t.tick();
    // One flipped digit in the latitude: the checksum no longer matches.
    std::string garbled = Sentence("GNGGA,183006.00,3252.1300,N,11714.5700,W,1,14,0.8,5.0,M,-35.6,M,,");
    // Character 20 is the last digit of 3252, so the latitude becomes 3259.1300: still well
    // formed, and only the checksum gives it away.
    garbled[20] = '9';
    t.serial.arrive(garbled + "\r\n");
    t.tick();
    EXPECT_EQ(t.file(), Records(kGnGga, kGnRmc)) << "the garbled GGA never reaches the file";
    EXPECT_NE(t.f.txtDisplay.text.find(garbled), std::string::npos) << "the operator sees what came";
    EXPECT_EQ(t.f.lblInput.text, "Serial port: 2 NMEA sentences received, 1 dropped (1 bad checksum)");
}

TEST(ReceiverCollection, UdpShowsItsSendersAndWhatWasLostOrRefused)
{
    // Refused datagrams count neither as received nor as dropped: the first case has 40 of them
    // and still shows 3 received. A sender named twice gets one entry with the count 2.
    const struct {
        const char* name;
        std::vector<const char*> senders; // one GGA datagram from each
        std::map<std::string, long> refused;
        const char* shown;
    } cases[] = {
        {"taken and refused",
         {"192.168.1.20", "192.168.1.20", "192.168.1.31"},
         {{"10.0.0.66", 40}},
         "From 192.168.1.20: 2, 192.168.1.31: 1; refused (not --udp-from) 10.0.0.66: 40"},
        {"taken only", {"192.168.1.20"}, {}, "From 192.168.1.20: 1"},
        {"refused only", {}, {{"127.0.0.2", 30}}, "No datagram taken; refused (not --udp-from) 127.0.0.2: 30"},
        {"nothing yet", {}, {}, "From no sender yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommCheckApp t("1", "4800,n,8,1", "UDP");
        t.go();
        for (const char* sender : c.senders)
            t.udp.arrive(kGnGga + "\r\n", sender);
        // Losses and refusals must be set before the tick, which brings them to the labels.
        t.udp.lostCount = 12;
        t.udp.refusedSenders = c.refused;
        t.tick();
        EXPECT_EQ(t.f.lblInput.text, "UDP port 10110: " + std::to_string(c.senders.size()) +
                                         " NMEA sentences received, 0 dropped, "
                                         "12 lost (sent faster than the logger or the system took them)");
        EXPECT_EQ(t.f.lblSenders.text, c.shown);
    }
}

TEST(ReceiverCollection, WhileAnotherHandlerAsksTheFileIsKeptFreshWithoutAMessage)
{
    CommCheckApp t;
    t.go();
    // The one write that fails belongs to the first call. The GGA must outlive it, because the
    // second call brings only the RMC and the file then needs both.
    t.files.failWrites(t.path(), 1);
    t.serial.arrive(kGnGga + "\r\n");
    CollectWhileBusy(t.app);
    EXPECT_TRUE(t.dialogs.shown.empty()) << "no box over the question that is up";
    t.serial.arrive(kGnRmc + "\r\n");
    CollectWhileBusy(t.app);
    EXPECT_EQ(t.file(), Records(kGnGga, kGnRmc));
}

} // namespace
} // namespace morvane

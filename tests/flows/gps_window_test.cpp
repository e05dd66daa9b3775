/*
 * Runs the GPS window from GO to the position file. GO checks the boxes, opens the chosen serial
 * or UDP port and starts Timer1. Each tick then moves complete sentences from the input to
 * txtDisplay and writes the latest primary and secondary sentence found there to the file that the
 * position poll reads. Pressing GO again stops collection and closes the port. The tests feed fake
 * ports and call the tick themselves, so nothing is collected between an arrival and the next
 * tick.
 */
#include "comm_check_app.h"

namespace morvane {
namespace {

using testing::CommCheckApp;
using testing::kGga;
using testing::kLaterGga;
using testing::kLaterRmc;
using testing::kRmc;
using testing::PortChoice;

// Builds the exact file content: each sentence in double quotes with a CR before the closing
// quote, and CR LF after it.
std::string Records(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\r\"\r\n\"" + secondary + "\r\"\r\n";
}

TEST(SerialGpsGo, OpensTheChosenPortWithTheChosenSettings)
{
    // Option 2 opens port 3, because options count from 0. A typed port is cut to a whole number,
    // so "12.5" opens port 12, and a typed rate loses its spaces before it joins the settings
    // string.
    const struct {
        PortChoice choice;
        const char* opened;
    } cases[] = {
        {{2, "", 1, "", 0, 1, 0}, "3:4800,n,8,1"},         {{0, "", 2, "", 1, 0, 1}, "1:9600,e,7,2"},
        {{4, "7", 0, "", 0, 1, 0}, "7:2400,n,8,1"},        {{4, "12.5", 1, "", 0, 1, 0}, "12:4800,n,8,1"},
        {{1, "", 3, " 19200 ", 0, 1, 0}, "2:19200,n,8,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        CommCheckApp t;
        t.choose(c.choice);
        // A different source, so that the GPS found here after GO must have been written by it.
        t.app.config.Settings[11] = "NETWORK";
        t.w.Timer2.enabled = true;
        t.go();
        EXPECT_EQ(t.serial.opens, std::vector<std::string>{c.opened});
        EXPECT_TRUE(t.serial.isOpen());
        EXPECT_EQ(t.f.btnGo.text, "Stop");
        EXPECT_TRUE(t.in.GpsRunning);
        EXPECT_TRUE(t.f.Timer1.enabled);
        EXPECT_EQ(t.f.Timer1.interval, 5000);
        EXPECT_FALSE(t.w.Timer2.enabled);
        // Starting empties the display, which held the instructions shown at load.
        EXPECT_EQ(t.f.txtDisplay.text, "");
        EXPECT_EQ(t.app.config.Settings[11], "GPS");
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(SerialGpsGo, BoxesWithoutANumberStopItBeforeAnythingChanges)
{
    // Text without a number, and a number of zero, are refused like an empty box.
    const struct {
        int port;
        const char* portBox;
        const char* rateBox;
        const char* message;
    } cases[] = {
        {4, "", "", "Enter the Com port number in the text box and try again!"},
        {4, "COM", "", "Enter the Com port number in the text box and try again!"},
        {0, "", "", "Enter the baud rate in the text box and try again!"},
        {0, "", " 0 ", "Enter the baud rate in the text box and try again!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portBox);
        CommCheckApp t;
        frmCommCheck_Option1_Click(t.app, c.port);
        t.f.Text1.text = c.portBox;
        // Takes the typed rate only in the rows about the baud rate, so each row has a single box
        // at fault and the message can be told apart.
        frmCommCheck_Option2_Click(t.app, std::string(c.message).find("baud") != std::string::npos ? 3 : 1);
        t.f.Text3.text = c.rateBox;
        t.w.Timer2.enabled = true;
        t.go();
        EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(t.serial.opens.empty());
        EXPECT_FALSE(t.in.GpsRunning);
        EXPECT_EQ(t.f.btnGo.text, "GO");
        EXPECT_FALSE(t.f.Timer1.enabled);
        EXPECT_TRUE(t.w.Timer2.enabled) << "the manual clock keeps running";
    }
}

TEST(SerialGpsGo, AMissingPortIsReportedAndNothingStarts)
{
    CommCheckApp t;
    frmCommCheck_Option1_Click(t.app, 2);
    // Option 2 stands for port 3, the one made missing here.
    t.serial.missing = {3};
    t.w.Timer2.enabled = true;
    t.app.config.Settings[11] = "NETWORK";
    t.go();
    EXPECT_EQ(t.dialogs.texts(),
              std::vector<std::string>{"Com port 3 not found.  Check your com port setting and try again."});
    EXPECT_EQ(t.dialogs.shown.at(0).buttons, Buttons::Ok);
    // The caption becomes "Go" once opening was tried and failed; a refusal because of the boxes
    // leaves the first caption, "GO", alone.
    EXPECT_EQ(t.f.btnGo.text, "Go");
    EXPECT_FALSE(t.in.GpsRunning);
    EXPECT_FALSE(t.serial.isOpen());
    EXPECT_FALSE(t.f.Timer1.enabled);
    // The manual clock stops only after the port is open, so a failed GO leaves it running and
    // keeps the configured source.
    EXPECT_TRUE(t.w.Timer2.enabled);
    EXPECT_EQ(t.app.config.Settings[11], "NETWORK");
}

TEST(SerialGpsGo, PressedWhileCollectingItStopsAndClosesThePort)
{
    CommCheckApp t;
    t.go();
    // Arrives without a tick, so the sentence is still waiting when the window is stopped.
    t.serial.arrive(kGga + "\r\n");
    t.go();
    EXPECT_FALSE(t.serial.isOpen());
    EXPECT_FALSE(t.in.GpsRunning);
    EXPECT_EQ(t.f.btnGo.text, "Go");
    t.tick();
    EXPECT_FALSE(t.drives.exists(t.path())) << "a stopped window writes nothing";

    // A third press starts again, which needs the port to have been closed properly by the second.
    t.go();
    EXPECT_EQ(t.serial.opens.size(), 2u);
    EXPECT_EQ(t.f.btnGo.text, "Stop");
}

TEST(SerialGpsGo, LeavesManualSelectionForTheGpsWithAutoFillAndTheStandardLineSta)
{
    // Both kinds of input leave manual selection in the same way; only the source name differs.
    for (const int option : {0, FrmCommCheck::kUdp}) {
        CommCheckApp t;
        FrmActivity& w = t.w;
        // The lines from here set up manual selection in full: its source, menu checks, stopped
        // poll, running clock and flag. GO has to undo each of them.
        t.nav.PositionSource = "SELECT";
        w.mnuSelectLine.checked = true;
        w.mnuStndLine.checked = false;
        w.mnuAuto.checked = false;
        w.Timer1.enabled = false;
        w.Timer2.enabled = true;
        t.app.survey.ManualLineSta = true;
        t.app.config.Settings[16] = "SELECT";
        frmCommCheck_Option1_Click(t.app, option);
        t.go();
        const std::string source = option == 0 ? "GPS" : "UDP";
        EXPECT_EQ(t.nav.PositionSource, source);
        EXPECT_EQ(t.app.config.Settings[11], source);
        EXPECT_TRUE(w.mnuStndLine.checked);
        EXPECT_FALSE(w.mnuSelectLine.checked);
        EXPECT_FALSE(w.mnuCalcLine.checked);
        EXPECT_TRUE(w.mnuAuto.checked);
        EXPECT_TRUE(w.Timer1.enabled) << "the poll fills the boxes again";
        EXPECT_FALSE(w.Timer2.enabled);
        EXPECT_FALSE(t.app.survey.ManualLineSta);
        EXPECT_EQ(t.app.config.Settings[16], "SELECT") << "the configured method is left as it is";
    }

    // A source other than SELECT is not manual, so GO keeps it along with the Line.Sta method in
    // use.
    CommCheckApp network;
    network.nav.PositionSource = "NETWORK";
    network.w.mnuCalcLine.checked = true;
    network.w.mnuStndLine.checked = false;
    network.go();
    EXPECT_EQ(network.nav.PositionSource, "NETWORK");
    EXPECT_TRUE(network.w.mnuCalcLine.checked);
}

TEST(SerialGpsCollection, WritesTheTwoQuotedRecordsThatThePollReadsBack)
{
    CommCheckApp t;
    t.go();
    t.serial.arrive(kGga + "\r\n" + kRmc + "\r\n");
    t.tick();
    EXPECT_EQ(t.f.txtDisplay.text, kGga + "\r\n" + kRmc + "\r\n");
    EXPECT_EQ(t.file(), Records(kGga, kRmc));
    // Complete lines leave the buffer once they are shown; only an unfinished line may stay for
    // the next tick.
    EXPECT_EQ(t.in.SerialBuffer, "");

    // Reads the file back through the poll, which proves that the quotes and the CR inside them
    // are understood there.
    t.read();
    EXPECT_EQ(t.parts.latDegrees, "32");
    EXPECT_EQ(t.parts.latMinutes, "52.1234");
    EXPECT_EQ(t.parts.lonDegrees, "117");
    EXPECT_EQ(t.nav.UtcDate, "23-Dec-2026");
    EXPECT_EQ(t.nav.UtcTime, "18:30:01");
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
}

TEST(SerialGpsCollection, TheLatestSentencesOfTheDisplayAreWritten)
{
    CommCheckApp t;
    t.go();
    // The display then holds two GGA sentences and one RMC. The last of each kind is taken, so the
    // newer GGA is paired with the older RMC.
    t.serial.arrive(kGga + "\r\n" + kRmc + "\r\n" + kLaterGga + "\r\n");
    t.tick();
    EXPECT_EQ(t.file(), Records(kLaterGga, kRmc));
    t.serial.arrive(kLaterRmc + "\r\n");
    t.tick();
    EXPECT_EQ(t.file(), Records(kLaterGga, kLaterRmc));
}

TEST(SerialGpsCollection, ASentenceStillArrivingWaitsForItsLineEnd)
{
    CommCheckApp t;
    t.go();
    // Without a line end these 20 characters wait in the buffer, since showing them would split
    // the sentence in two.
    t.serial.arrive(kGga.substr(0, 20));
    t.tick();
    EXPECT_EQ(t.f.txtDisplay.text, "");
    EXPECT_FALSE(t.drives.exists(t.path()));
    // Line ends as receivers send them: CR LF split across reads, LF alone, CR alone.
    t.serial.arrive(kGga.substr(20) + "\r");
    t.tick();
    // The leading LF completes the CR of the read before and must not add an empty line. The
    // display turns all three kinds of line end into CR LF.
    t.serial.arrive("\n" + kRmc + "\n" + kLaterGga + "\r" + kLaterRmc + "\r\n");
    t.tick();
    EXPECT_EQ(t.f.txtDisplay.text, kGga + "\r\n" + kRmc + "\r\n" + kLaterGga + "\r\n" + kLaterRmc + "\r\n");
    EXPECT_EQ(t.file(), Records(kLaterGga, kLaterRmc));
}

TEST(SerialGpsCollection, TheDisplayKeepsItsLast1500Characters)
{
    CommCheckApp t;
    t.go();
    std::string input;
    // Thirty sentences are more than the display holds, so the oldest text has to go.
    for (int k = 0; k < 30; ++k)
        input += (k % 2 ? kRmc : kGga) + "\r\n";
    t.serial.arrive(input);
    t.tick();
    // The cut counts characters, not lines, so the first line shown may be only the end of a
    // sentence.
    EXPECT_EQ(t.f.txtDisplay.text, input.substr(input.size() - kDisplayChars));

    // Line noise without line ends is shown, not hoarded.
    t.serial.arrive(std::string(5000, 'x'));
    t.tick();
    // Input that is too long gets a line end of its own, which counts towards the limit: 1498
    // characters and CR LF make 1500.
    EXPECT_EQ(t.f.txtDisplay.text, std::string(kDisplayChars - 2, 'x') + "\r\n");
    EXPECT_EQ(t.in.SerialBuffer, "");
    // The noise has pushed both sentences out of the display, and without a primary sentence there
    // the file is not rewritten.
    EXPECT_EQ(t.file(), Records(kGga, kRmc)) << "the last good sentences stay in the file";
}

TEST(SerialGpsCollection, ASentenceCutShortByTheNextOneIsDroppedAndTheNextTaken)
{
    CommCheckApp t;
    t.go();
    t.serial.arrive(kGga + "\r\n" + kRmc + "\r\n");
    t.tick();
    // The later GGA lost its checksum to the RMC that ran into it.
    const std::string torn = kLaterGga.substr(0, kLaterGga.find('*'));
    // With no line end between them the two arrive as one line. The second "$" starts a new
    // sentence, so the RMC is kept and only the GGA before it is lost.
    t.serial.arrive(torn + kLaterRmc + "\r\n");
    t.tick();
    EXPECT_EQ(t.file(), Records(kGga, kLaterRmc)) << "the cut GGA never reaches the file";
    // The counts run on from GO: two sentences from the first tick and the RMC from this one, with
    // the cut GGA as the one dropped.
    EXPECT_EQ(t.f.lblInput.text, "Serial port: 3 NMEA sentences received, 1 dropped (1 cut short)");
}

TEST(SerialGpsCollection, WithoutAPrimarySentenceTheFileIsLeftAlone)
{
    // Three ways to have no primary sentence: only an RMC arrives, the identifier is too short to
    // count, or it is empty. An empty one must not match every line.
    const struct {
        const char* primary;
        std::string input;
    } cases[] = {
        {"$GPGGA", kRmc + "\r\n"},
        {"$GP", "$GP\r\n"},
        {"", kGga + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primary);
        CommCheckApp t;
        t.app.config.Settings[14] = c.primary;
        t.go();
        t.serial.arrive(c.input);
        t.tick();
        // Shows that the input was collected, so the absent file is due to the missing primary
        // sentence and not to a lack of data.
        EXPECT_NE(t.f.txtDisplay.text, "");
        EXPECT_FALSE(t.drives.exists(t.path()));
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(SerialGpsCollection, AFileThatCannotBeWrittenIsReportedOnEachTickAndCollectionGoesOn)
{
    CommCheckApp t;
    t.go();
    // The next two writes fail and later ones succeed. Of the four ticks below, the first and
    // third fail, the second has nothing to write and the fourth writes.
    t.files.failWrites(t.path(), 2);
    const std::string message =
        "Unable to write to Q:\\Events\\CurrPos.txt ! Fix by mapping drive Q or edit morvane.cfg datapath.";
    t.serial.arrive(kGga + "\r\n");
    t.tick();
    t.tick(); // nothing new: nothing to write, nothing to say
    t.serial.arrive(kRmc + "\r\n");
    t.tick();
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{message, message}));
    t.serial.arrive(kLaterGga + "\r\n");
    t.tick();
    // The RMC came with a write that failed, but it is still in the display, so the next write
    // takes it along.
    EXPECT_EQ(t.file(), Records(kLaterGga, kRmc));
    EXPECT_TRUE(t.in.GpsRunning);
}

TEST(SerialGpsCollection, BeforeGoNothingIsCollected)
{
    CommCheckApp t;
    // Opened behind the window's back: a port that is open does not start collection, only GO
    // does.
    t.serial.open(1, "4800,n,8,1");
    t.serial.arrive(kGga + "\r\n");
    t.tick();
    // Called directly as well, because the tick might not reach it while the window is stopped.
    FetchInput(t.app);
    EXPECT_EQ(t.in.SerialBuffer, "");
    EXPECT_FALSE(t.drives.exists(t.path()));
}

TEST(UdpGps, GoListensOnTheUdpPortInsteadOfASerialPort)
{
    CommCheckApp t("1", "4800,n,8,1", "UDP");
    EXPECT_TRUE(t.f.Option1[FrmCommCheck::kUdp].value);
    EXPECT_FALSE(t.f.Option1[0].value);
    EXPECT_EQ(t.f.lblInput.text, "UDP port 10110");
    frmCommCheck_Option2_Click(t.app, 3); // no rate is needed for UDP
    // Changed after the load, so the UDP expected below must come from GO.
    t.app.config.Settings[11] = "GPS";
    t.go();
    EXPECT_EQ(t.udp.opens, 1);
    EXPECT_TRUE(t.serial.opens.empty());
    EXPECT_EQ(t.f.btnGo.text, "Stop");
    EXPECT_EQ(t.app.config.Settings[11], "UDP");
    EXPECT_EQ(t.f.lblInput.text, "UDP port 10110: 0 NMEA sentences received, 0 dropped, "
                                 "0 lost (sent faster than the logger or the system took them)");
    // The second press stops listening, and the counts disappear from the label.
    t.go();
    EXPECT_FALSE(t.udp.isOpen());
    EXPECT_EQ(t.f.lblInput.text, "UDP port 10110");

    CommCheckApp taken("1", "4800,n,8,1", "UDP");
    taken.udp.available = false;
    taken.go();
    EXPECT_EQ(taken.dialogs.texts(), std::vector<std::string>{"UDP port 10110 cannot be opened.  Check the port given "
                                                              "with --udp-port and try again."});
    EXPECT_EQ(taken.f.btnGo.text, "Go");
    EXPECT_FALSE(taken.in.GpsRunning);
}

TEST(UdpGps, OnlyNmeaSentencesReachTheDisplayAndTheFile)
{
    CommCheckApp t("1", "4800,n,8,1", "UDP");
    t.go();
    // Well formed apart from its checksum, so nothing but the checksum can cause it to be dropped.
    const std::string badChecksum = "$GPGGA,183011.00,3252.1400,N,11714.5800,W,1,08,1.0,5.0,M,,,,*28";
    // The padding makes 1474 bytes whatever the length of the sentence. The valid sentence at the
    // front must not be taken from a datagram that is too long.
    const std::string oversized = kLaterGga + "\r\n" + std::string(1472 - kLaterGga.size(), ' ');
    // Five sentences are kept: one, one, two and the AIVDM. Five items are dropped: the bad
    // checksum, the junk, the empty datagram, the oversized one and the line without a start
    // character. The junk, the empty datagram and that last line make the three "not NMEA".
    const std::string datagrams[] = {
        kGga + "\r\n",                                                           // one sentence
        kRmc,                                                                    // without its line end
        kLaterGga + "\r\n" + kLaterRmc + "\r\n",                                 // two in one
        badChecksum + "\r\n",                                                    // dropped
        std::string("\x01\x02\xff junk\r\n", 10),                                // dropped
        "",                                                                      // dropped
        oversized,                                                               // dropped whole
        "!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26\r\nGPGGA,no start\r\n", // one kept, one dropped
    };
    for (const std::string& d : datagrams)
        t.udp.arrive(d);
    // A single tick takes all the waiting datagrams, in the order they arrived.
    t.tick();
    EXPECT_EQ(t.f.txtDisplay.text, kGga + "\r\n" + kRmc + "\r\n" + kLaterGga + "\r\n" + kLaterRmc + "\r\n" +
                                       "!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26\r\n");
    EXPECT_EQ(t.file(), Records(kLaterGga, kLaterRmc));
    EXPECT_EQ(t.f.lblInput.text, "UDP port 10110: 5 NMEA sentences received, 5 dropped (3 not NMEA, 1 too long, "
                                 "1 bad checksum), 0 lost (sent faster than the logger or the system took them)");

    // The counts carry on from the first tick, so only the dropped total and the bad checksums
    // rise by one.
    t.udp.arrive(badChecksum);
    t.tick();
    EXPECT_EQ(t.file(), Records(kLaterGga, kLaterRmc)) << "a bad sentence never reaches the file";
    EXPECT_EQ(t.f.lblInput.text, "UDP port 10110: 5 NMEA sentences received, 6 dropped (3 not NMEA, 1 too long, "
                                 "2 bad checksum), 0 lost (sent faster than the logger or the system took them)");
}

} // namespace
} // namespace morvane

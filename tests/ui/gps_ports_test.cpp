// The serial GPS window's logic on the real ports: a pseudo-terminal pair
// made by socat as the GPS serial port, and UDP datagrams on loopback.
#include "logger.h"
#include "logging/event_record.h"
#include "flows/gps_settings.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "flows/position_poll.h"
#include "ui/qt_serial_port.h"
#include "ui/qt_udp_receiver.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#ifndef MORVANE_GPS_SIM
#error "MORVANE_GPS_SIM must name the simulator program"
#endif

namespace fs = std::filesystem;

namespace morvane {
namespace {

// An upper limit and not a delay: the waits end as soon as their condition holds.
constexpr int kPatienceMillis = 5000;

// 3252.1234 N is 32 degrees and 52.1234 minutes: 52.1234 / 60 = 0.86872, so 32.86872. In the same
// way 11714.5678 W gives -117.24280.
const std::string kGga = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26";
const std::string kRmc = "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D";
// In the file each sentence is quoted together with a CR, and CR LF follows the closing quote. The
// CR is there even for a sentence that arrives without one, like the first of the joined pair in
// the UDP test.
const std::string kRecords = "\"" + kGga + "\r\"\r\n\"" + kRmc + "\r\"\r\n";

QString Socat() { return QStandardPaths::findExecutable("socat"); }

// Two pseudo-terminals joined by socat: what is written into `feed` comes
// out of `gps`, byte for byte.
class PseudoTerminals {
public:
    explicit PseudoTerminals(const fs::path& folder) : gps(folder / "gps"), feed(folder / "feed")
    {
        // raw and echo=0 switch off the terminal's line editing and echo, which would change the
        // bytes or send them back. link= gives each terminal a fixed name, as the system picks the
        // real device name.
        socat_.start(Socat(), {QString::fromStdString("pty,raw,echo=0,link=" + gps.string()),
                               QString::fromStdString("pty,raw,echo=0,link=" + feed.string())});
        // A started process is not enough, because socat makes the links a little later. On
        // failure ready stays false, and the tests assert on it before they use the pair.
        ready = socat_.waitForStarted(kPatienceMillis) &&
                QTest::qWaitFor([this] { return fs::exists(gps) && fs::exists(feed); }, kPatienceMillis);
    }
    ~PseudoTerminals()
    {
        socat_.kill();
        // Lets the killed process end before its QProcess is destroyed.
        socat_.waitForFinished(kPatienceMillis);
    }
    bool write(const std::string& text) const
    {
        // Unbuffered, so the bytes go to the device at once and the count returned is what the
        // device took. A partial write counts as failure.
        QFile end(QString::fromStdString(feed.string()));
        return end.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               end.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    }

    const fs::path gps;
    const fs::path feed;
    bool ready = false;

private:
    QProcess socat_;
};

// The serial GPS window of a logger whose COM3 is the GPS end of the pair,
// configured for it at 4800,n,8,1 and writing Q:\Events\CurrPos.txt.
struct PtyLogger {
    // The order of these members matters: the links need the folder, the port needs the path of
    // its link, and t needs both inputs. They are destroyed in reverse, so t goes while its ports
    // still exist.
    testing::TempDrives links;
    PseudoTerminals terminals{links.root()};
    ui::QtSerialPort serial{{{3, terminals.gps.string()}}};
    testing::FakeUdpReceiver udp;
    testing::TestApp t{serial, udp};
    const std::string path = "Q:\\Events\\CurrPos.txt";

    PtyLogger()
    {
        auto& s = t.app.config.Settings;
        s[8] = "CurrPos.txt";
        s[11] = "GPS";
        s[12] = "3";
        s[13] = "4800,n,8,1";
        s[14] = "$GPGGA";
        s[15] = "$GPRMC";
        t.app.config.NavDirectory = "Q:\\Events\\";
        fs::create_directories(t.drives.native("Q:\\Events\\"));
        // Loaded after the settings are filled in, because the form takes its choice of port from
        // them.
        frmCommCheck_Load(t.app);
    }
    // Collection ticks until the position file holds the text.
    bool collected(const std::string& text)
    {
        return QTest::qWaitFor(
            [&] {
                // No timer drives the form here, so each try makes one tick by hand. Between tries
                // qWaitFor runs the event loop, which lets the port receive data.
                frmCommCheck_Timer1_Timer(t.app);
                // Checking exists() first makes a file that is not there yet count as not yet
                // collected.
                return t.drives.exists(path) && t.drives.read(path) == text;
            },
            kPatienceMillis);
    }
};

class SerialGpsOnAPseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests make their PtyLogger in the body and not in the fixture, so nothing tries to
        // start socat before this check.
        if (Socat().isEmpty())
            GTEST_SKIP() << "socat is not installed (scripts/install-packages installs it); the pseudo-terminal "
                            "tests need it";
    }
};

TEST_F(SerialGpsOnAPseudoTerminal, GoCollectsTheSentencesIntoThePositionFileAndStopClosesThePort)
{
    PtyLogger logger;
    ASSERT_TRUE(logger.terminals.ready);
    FrmCommCheck& f = logger.t.app.frmCommCheck;
    ASSERT_TRUE(f.Option1[2].value) << "line 12 chooses Com3";
    frmCommCheck_btnGo_Click(logger.t.app);
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(logger.t.dialogs.shown.empty()) << logger.t.dialogs.texts().front();
    EXPECT_TRUE(logger.serial.isOpen());
    EXPECT_EQ(f.btnGo.text, "Stop");

    ASSERT_TRUE(logger.terminals.write(kGga + "\r\n" + kRmc + "\r\n"));
    ASSERT_TRUE(logger.collected(kRecords)) << f.txtDisplay.text;
    EXPECT_EQ(f.txtDisplay.text, kGga + "\r\n" + kRmc + "\r\n");

    // The same handler both starts and stops: with the port open, a second call closes it.
    frmCommCheck_btnGo_Click(logger.t.app);
    EXPECT_FALSE(logger.serial.isOpen());
    EXPECT_EQ(f.btnGo.text, "Go");
    // QSerialPort takes a device for itself, so opening it a second time works only after the
    // logger has let go of it.
    QSerialPort again(QString::fromStdString(logger.terminals.gps.string()));
    EXPECT_TRUE(again.open(QIODevice::ReadOnly)) << "the port is free again";
}

TEST_F(SerialGpsOnAPseudoTerminal, TheSimulatorFeedsThePortLikeAReceiver)
{
    PtyLogger logger;
    ASSERT_TRUE(logger.terminals.ready);
    frmCommCheck_btnGo_Click(logger.t.app);
    ASSERT_TRUE(logger.serial.isOpen());
    QProcess simulator;
    // The position is that of kGga in decimal degrees: 0.86872333 * 60 = 52.1234 minutes north and
    // 0.24279667 * 60 = 14.5678 minutes west.
    simulator.start(MORVANE_GPS_SIM, {"--serial", QString::fromStdString(logger.terminals.feed.string()), "--once",
                                      "--lat", "32.86872333", "--lon", "-117.24279667"});
    ASSERT_TRUE(simulator.waitForFinished(kPatienceMillis));
    EXPECT_EQ(simulator.exitCode(), 0) << simulator.readAllStandardError().toStdString();
    const FrmCommCheck& f = logger.t.app.frmCommCheck;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frmCommCheck_Timer1_Timer(logger.t.app);
            return Contains(f.txtDisplay.text, "$GPRMC");
        },
        kPatienceMillis))
        << f.txtDisplay.text;
    // The CR inside the quotes ends a line here too. Each record therefore gives two lines, the
    // sentence with its opening quote and then the closing quote alone, and two records give four.
    const std::vector<std::string> records = SplitLines(logger.t.drives.read(logger.path), true);
    ASSERT_EQ(records.size(), 4u) << "two quoted records, each quote, sentence, CR, quote, CR LF";
    EXPECT_EQ(records[0].substr(0, 8), "\"$GPGGA,");
    EXPECT_TRUE(Contains(records[0], ",3252.1234,N,11714.5678,W,")) << records[0];
    EXPECT_EQ(records[1], "\"");
    EXPECT_EQ(records[2].substr(0, 8), "\"$GPRMC,");
}

TEST(SerialGpsPort, AMissingDeviceIsNotFound)
{
    testing::TempDrives folder;
    // Port 3 is in the map but its path does not exist, so the failure comes from opening the
    // device.
    ui::QtSerialPort serial{{{3, (folder.root() / "no-such-device").string()}}};
    testing::FakeUdpReceiver udp;
    testing::TestApp t{serial, udp};
    t.app.config.Settings[12] = "3";
    frmCommCheck_Load(t.app);
    frmCommCheck_btnGo_Click(t.app);
    EXPECT_EQ(t.dialogs.texts(),
              std::vector<std::string>{"Com port 3 not found.  Check your com port setting and try again."});
    EXPECT_FALSE(serial.isOpen());
    EXPECT_EQ(t.app.frmCommCheck.btnGo.text, "Go");
}

TEST(UdpGps, DatagramsOnLoopbackReachThePollAndJunkIsDropped)
{
    testing::FakeSerialPort serial;
    // Port 0 lets the system choose a free port; the real number is known only after the receiver
    // is open.
    ui::QtUdpReceiver udp(0);
    testing::TestApp t{serial, udp};
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    fs::create_directories(t.drives.native("Q:\\Events\\"));
    t.drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    ASSERT_TRUE(LoadMainWindow(t.app));
    App& app = t.app;
    // Set after LoadMainWindow, so that loading cannot put another source in its place.
    app.config.Settings[11] = "UDP";
    t.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    Command1_Click(app, 0);
    const FrmCommCheck& f = app.frmCommCheck;
    ASSERT_TRUE(f.visible);
    ASSERT_TRUE(f.Option1[FrmCommCheck::kUdp].value);
    frmCommCheck_btnGo_Click(app);
    ASSERT_TRUE(udp.isOpen());
    ASSERT_NE(udp.port(), 0);

    QUdpSocket sender;
    const auto send = [&](const std::string& datagram) {
        ASSERT_EQ(sender.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()), QHostAddress::LocalHost,
                                       static_cast<quint16>(udp.port())),
                  static_cast<qint64>(datagram.size()));
    };
    // One datagram for each reason to drop: this one is not NMEA, the next ends in 27 where kGga
    // has 26, and the third is 2000 characters long. The fourth holds two good sentences, which
    // makes 2 received and 3 dropped.
    send("hello, logger\r\n");
    send("$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*27\r\n");
    send(std::string(2000, '$'));
    // As some bridges send them: NUL padding, two sentences run together.
    send(std::string(4, '\0') + kGga + kRmc + "\r\n");
    const std::string port = std::to_string(udp.port());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frmCommCheck_Timer1_Timer(app);
            return f.lblInput.text ==
                   "UDP port " + port +
                       ": 2 NMEA sentences received, 3 dropped (1 not NMEA, 1 too long, 1 bad checksum), 0 lost "
                       "(sent faster than the logger or the system took them)";
        },
        kPatienceMillis))
        << f.lblInput.text;
    EXPECT_EQ(t.drives.read("Q:\\Events\\CurrPos.txt"), kRecords);

    // The poll takes the position from the file just collected. The time shown joins 231226 from
    // the RMC sentence, 23 December 2026, with 183001.
    PollPosition(app);
    const FrmActivity& w = app.frmActivity;
    EXPECT_EQ(w.Text1[3].text, "32.86872");
    EXPECT_EQ(w.Text1[4].text, "-117.24280");
    EXPECT_EQ(w.Text1[6].text, "23-Dec-2026 18:30:01");
    EXPECT_EQ(w.Combo3.toolTip, "Calculated line = 93.8");
    EXPECT_EQ(w.Combo4.toolTip, "Calculated station = 26.6");
    EXPECT_EQ(w.Combo3.text, "93.8");
    // The box holds 26.7 while its hint gives the calculated 26.6, so the two are separate values
    // and have to be checked separately.
    EXPECT_EQ(w.Combo4.text, "26.7");
    EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: GOOD");
    EXPECT_EQ(w.StatusBar1.text(3), "GPS Status: Good");
    EXPECT_EQ(LastPositionText(app.nav, 0), "32.868725");
}

TEST(UdpGps, OnlyTheSendersOfUdpFromAreTakenAndTheOthersAreCounted)
{
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "--udp-from 127.0.0.0/8" : "--udp-from 10.0.0.0/8");
        ui::QtUdpReceiver udp(0, {*ParseAddressRange(allowed ? "127.0.0.0/8" : "10.0.0.0/8")});
        ASSERT_TRUE(udp.open());
        QUdpSocket sender;
        sender.writeDatagram(kGga.data(), static_cast<qint64>(kGga.size()), QHostAddress::LocalHost,
                             static_cast<quint16>(udp.port()));
        std::vector<Datagram> taken;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (Datagram& d : udp.datagrams())
                    taken.push_back(std::move(d));
                // Ends on either outcome, so a datagram that is wrongly taken or refused fails the
                // checks below instead of running out the wait.
                return !taken.empty() || !udp.refused().empty();
            },
            kPatienceMillis));
        if (allowed) {
            ASSERT_EQ(taken.size(), 1u);
            EXPECT_EQ(taken[0].sender, "127.0.0.1");
            EXPECT_EQ(taken[0].payload, kGga);
        } else {
            EXPECT_TRUE(taken.empty());
            EXPECT_EQ(udp.refused(), (std::map<std::string, long>{{"127.0.0.1", 1}}));
        }
        // A refused datagram has its own count and must not show up as lost.
        EXPECT_EQ(udp.lost(), 0);
    }
}

TEST(UdpGps, DatagramsAreTakenAsTheyArriveAndWhatDoesNotFitIsCountedLost)
{
    ui::QtUdpReceiver udp(0);
    ASSERT_TRUE(udp.open());
    QUdpSocket sender;
    // Counts only the datagrams that writeDatagram accepted, because the sum at the end has to
    // match exactly.
    std::size_t sent = 0;
    // Nothing asks for the datagrams meanwhile, as between two ticks. The
    // sender pauses now and then, as a receiver's feed does, so that on a
    // busy computer the receiving thread keeps up with the system's buffer.
    while (sent < ui::QtUdpReceiver::kMostKept + 500)
        if (sender.writeDatagram(kGga.data(), static_cast<qint64>(kGga.size()), QHostAddress::LocalHost,
                                 static_cast<quint16>(udp.port())) > 0 &&
            ++sent % 250 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    // Nothing has been taken yet, so of the kMostKept + 500 sent at least 500 cannot be kept.
    ASSERT_TRUE(QTest::qWaitFor([&] { return udp.lost() >= 500; }, kPatienceMillis)) << udp.lost();
    std::size_t taken = 0;
    // Every datagram sent is taken or counted lost, once the last is in.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // datagrams() hands each one over once, so the sizes are added up, while lost() is
            // already a running total.
            taken += udp.datagrams().size();
            return taken + static_cast<std::size_t>(udp.lost()) == sent;
        },
        kPatienceMillis))
        << taken << " taken and " << udp.lost() << " lost of " << sent;
    // Only a lower bound, because the system may also lose some before the receiver gets them, and
    // how many depends on how busy the computer is.
    EXPECT_GE(taken, ui::QtUdpReceiver::kMostKept / 2);
}

} // namespace
} // namespace morvane

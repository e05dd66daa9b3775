// A receiver's recording replayed by gpsd's own tools, as many ships feed
// their network: gpsfake plays the log into a gpsd, gps2udp forwards its
// NMEA to the logger's UDP port, and the position read from what the
// logger collected is the log's own.
#include "flows/gps_settings.h"
#include "flows/gps_window.h"
#include "nav/gps_input.h"
#include "ground/text.h"
#include "flows/position_poll.h"
#include "test_app.h"
#include "ui/qt_udp_receiver.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace morvane {
namespace {

constexpr int kPatienceMillis = 10000;
const std::string kLog = "south_west";

std::string NmeaFixture(const std::string& name)
{
    std::ifstream in(std::string(MORVANE_FIXTURES) + "/nmea/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The date, latitude and longitude the log's table gives for a fix time.
struct Expected {
    std::string date, time;
    double latitude = 0, longitude = 0;
    bool found = false;
};

Expected ExpectedAt(const std::string& time)
{
    std::istringstream table(NmeaFixture(kLog + ".expected"));
    for (std::string line; std::getline(table, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            f.push_back(field);
        if (f.size() == 6 && f[2] == time && f[5] == "FIX")
            return {f[1], f[2], std::stod(f[3]), std::stod(f[4]), true};
    }
    return {};
}

quint16 FreeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool Listening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// gpsfake and gps2udp, stopped with the test.
class GpsdFeed {
public:
    bool start(const std::string& log, quint16 udpPort)
    {
        const quint16 gpsdPort = FreeTcpPort();
        // The log is played over and over: gps2udp, started after gpsd
        // listens, may connect after a first pass on a busy computer.
        gpsfake_.start(QStandardPaths::findExecutable("gpsfake"),
                       {"-n", "-q", "-c", "0.05", "-P", QString::number(gpsdPort),
                        QString::fromStdString(std::string(MORVANE_FIXTURES) + "/nmea/" + log)});
        if (!gpsfake_.waitForStarted(kPatienceMillis) ||
            !QTest::qWaitFor([&] { return Listening(gpsdPort); }, kPatienceMillis))
            return false;
        gps2udp_.start(QStandardPaths::findExecutable("gps2udp"),
                       {"-n", "-u", "127.0.0.1:" + QString::number(udpPort), "127.0.0.1:" + QString::number(gpsdPort)});
        return gps2udp_.waitForStarted(kPatienceMillis);
    }
    std::string errors() { return (gpsfake_.readAllStandardError() + gps2udp_.readAllStandardError()).toStdString(); }
    ~GpsdFeed()
    {
        const qint64 gpsfake = gpsfake_.processId();
        for (QProcess* p : {&gps2udp_, &gpsfake_}) {
            p->terminate();
            if (!p->waitForFinished(kPatienceMillis))
                p->kill();
        }
        // The control socket of gpsfake's gpsd outlives them.
        std::error_code ignored;
        fs::remove("/tmp/gpsfake-" + std::to_string(gpsfake) + ".sock", ignored);
    }

private:
    QProcess gpsfake_;
    QProcess gps2udp_;
};

TEST(GpsdTools, ALogPlayedByGpsfakeAndForwardedByGps2udpDecodesToItsTable)
{
    if (QStandardPaths::findExecutable("gpsfake").isEmpty() || QStandardPaths::findExecutable("gps2udp").isEmpty())
        GTEST_SKIP() << "gpsd's tools are not installed (scripts/install-packages installs gpsd-clients)";
    testing::FakeSerialPort serial;
    ui::QtUdpReceiver udp(0);
    testing::TestApp t{serial, udp};
    App& app = t.app;
    auto& s = app.config.Settings;
    s[8] = "CurrPos.txt";
    s[11] = "UDP";
    s[14] = "$GPGGA";
    s[15] = "$GPRMC";
    app.config.NavDirectory = "Q:\\Events\\";
    app.config.PositionFilePath = "Q:\\Events\\CurrPos.txt";
    fs::create_directories(t.drives.native("Q:\\Events\\"));
    frmCommCheck_Load(app);
    ASSERT_TRUE(app.frmCommCheck.Option1[FrmCommCheck::kUdp].value);
    frmCommCheck_btnGo_Click(app);
    ASSERT_TRUE(udp.isOpen());

    GpsdFeed feed;
    ASSERT_TRUE(feed.start(kLog + ".nmea", static_cast<quint16>(udp.port()))) << feed.errors();
    const FrmCommCheck& f = app.frmCommCheck;
    const GpsInput& in = app.nav.input;
    // Talker GN: the configured GP sentences match by their type.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frmCommCheck_Timer1_Timer(app);
            return in.Sentences >= 10 && Contains(in.LatestPrimary, "$GNGGA") && Contains(in.LatestSecondary, "$GNRMC");
        },
        kPatienceMillis))
        << f.lblInput.text << "\n"
        << feed.errors();
    EXPECT_EQ(in.Dropped.total(), 0) << f.txtDisplay.text;
    EXPECT_EQ(udp.lost(), 0);

    // The fix time of the latest primary, and the log's row for it.
    const std::size_t field = in.LatestPrimary.find(',') + 1;
    const std::string hhmmss = in.LatestPrimary.substr(field, 6);
    const Expected expected = ExpectedAt(hhmmss.substr(0, 2) + ":" + hhmmss.substr(2, 2) + ":" + hhmmss.substr(4, 2));
    ASSERT_TRUE(expected.found) << in.LatestPrimary << " has a fix time of the log";

    // Read as the poll reads it, the clock on PST eight hours behind the fix.
    LocalTime utc;
    ASSERT_TRUE(SentenceTime(expected.date, expected.time, utc));
    t.clock.set(ToCivil(utc - std::chrono::hours(8)));
    PositionParts parts;
    std::string date, time;
    ASSERT_EQ(ReadPositionFile(PositionReadingOf(app), app.config.PositionFilePath, parts, date, time),
              PositionRead::Done)
        << app.frmActivity.StatusBar1.text(1);
    EXPECT_EQ(date, expected.date);
    EXPECT_EQ(time, expected.time);
    const auto position = PositionOf(parts);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, expected.latitude, 1e-5);
    EXPECT_NEAR(position->longitude, expected.longitude, 1e-5);
    EXPECT_LT(position->latitude, 0) << "south";
    EXPECT_LT(position->longitude, 0) << "west";
}

} // namespace
} // namespace morvane

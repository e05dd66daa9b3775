/*
 * Checks the GPS simulator from its smallest parts up to the finished program. The first tests
 * call its functions directly: checksums, GGA and RMC sentences, the sailed track, a receiver's
 * cycle and the option parser. The last ones start the program itself through RunSimulator, let it
 * write a position file, and read that file with the logger's own reader in NavApp. For those
 * reads the fake clock is first set to the real time, because the program stamps its fixes with
 * the system's UTC.
 */
#include "nav_app.h"
#include "nmea_builder.h"
#include "nav/nmea_filter.h"
#include "options.h"
#include "receiver_cycle.h"
#include "track.h"

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>

namespace morvane {
namespace {

using namespace std::chrono;
using testing::NavApp;

// Builds a UTC time from plain numbers, so that expected sentences do not depend on the day the
// test runs.
constexpr sys_seconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss)
{
    return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

TEST(GpsSimulator, ChecksumsAreTheXorBetweenDollarAndStar)
{
    // The checksum is written as two capital hex digits. The XOR over no characters is 0 and still
    // gives both digits, "00".
    EXPECT_EQ(gps_sim::Checksum("GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,"), "26");
    EXPECT_EQ(gps_sim::Checksum("GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A"), "4D");
    EXPECT_EQ(gps_sim::Checksum("GPZDA,183001.00,23,12,2026,00,00"), "69");
    EXPECT_EQ(gps_sim::Sentence("GPGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,,"),
              "$GPGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,,*76");
    EXPECT_EQ(gps_sim::Checksum(""), "00");
}

TEST(GpsSimulator, BuildsTheGgaAndRmcSentencesOfAFix)
{
    gps_sim::Fix fix;
    fix.utc = At(2026, 12, 23, 18, 30, 1);
    // NMEA puts degrees and minutes together, so 32 degrees 52.1234 minutes reads 3252.1234.
    // Longitude has three digits for the degrees, and the sign turns into N or S, E or W.
    fix.latitude = 32 + 52.1234 / 60;
    fix.longitude = -(117 + 14.5678 / 60);
    fix.knots = 10;
    fix.course = 270;
    EXPECT_EQ(gps_sim::GgaSentence(fix), "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,-35.6,M,,*58");
    EXPECT_EQ(gps_sim::RmcSentence(fix), "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,10.0,270.0,231226,,,A*79");

    // South and east; 59.99998 minutes round up to the next whole degree.
    fix.utc = At(2027, 1, 1, 0, 0, 0);
    // At four decimals 59.99998 minutes round to 60.0000, which must carry into the degrees:
    // 0100.0000 and not 0060.0000. Half a degree east is 30 minutes, written 00030.0000.
    fix.latitude = -(59.99998 / 60);
    fix.longitude = 0.5;
    EXPECT_EQ(gps_sim::GgaSentence(fix), "$GPGGA,000000.00,0100.0000,S,00030.0000,E,1,08,1.0,5.0,M,-35.6,M,,*52");

    // In the position file a sentence stands in quotes with a CR before the closing quote, and CR
    // LF ends the line after it.
    EXPECT_EQ(gps_sim::PositionFileText("$A*01", "$B*02"), "\"$A*01\r\"\r\n\"$B*02\r\"\r\n");
}

TEST(GpsSimulator, WritesAsManyDecimalsOfMinutesAsItsPrecisionAsASurveyGradeReceiver)
{
    gps_sim::Fix fix;
    fix.utc = At(2026, 3, 14, 16, 31, 57);
    fix.latitude = 44 + 4.14083412 / 60;
    fix.longitude = -(121 + 18.85886035 / 60);
    fix.knots = 10;
    fix.course = 135;
    // The precision changes more than the minutes: the fix quality goes from 1 to 4, the
    // satellites from 08 to 24, and speed, course and heights gain decimals.
    fix.precision = 8;
    const std::string gga = gps_sim::GgaSentence(fix, "GN");
    const std::string rmc = gps_sim::RmcSentence(fix, "GN");
    EXPECT_EQ(gga, "$GNGGA,163157.00,4404.14083412,N,12118.85886035,W,4,24,0.5,5.013,M,-35.622,M,1.0,0001*6E");
    EXPECT_EQ(rmc, "$GNRMC,163157.00,A,4404.14083412,N,12118.85886035,W,10.000,135.00,140326,11.9,E,R,S*64");
    EXPECT_GT(gga.size(), 82u) << "longer than the standard allows, as such receivers send";
    EXPECT_GT(rmc.size(), 82u);
    // The reader's filter has to accept sentences above 82 characters, or such a receiver's fixes
    // would be dropped.
    EXPECT_TRUE(morvane::IsNmeaSentence(gga));
    EXPECT_TRUE(morvane::IsNmeaSentence(rmc));
    // Gives the degrees as a sentence of that precision carries them, for comparing with a value
    // read back.
    EXPECT_DOUBLE_EQ(gps_sim::SentenceDegrees(fix.latitude, 8), 44 + 4.14083412 / 60);

    std::string error;
    const auto options = gps_sim::ParseOptions({"--nmea", "log.nmea", "--precision", "8"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->receiver.precision, 8);
    // 3 and 9 lie just outside the range of 4 to 8, 6.5 is not whole, and "many" is no number. The
    // message repeats the text as it was given.
    for (const char* bad : {"3", "9", "6.5", "many"}) {
        EXPECT_FALSE(gps_sim::ParseOptions({"--nmea", "log.nmea", "--precision", bad}, error)) << bad;
        EXPECT_EQ(error, std::string("--precision wants a whole number of decimals from 4 to 8, not ") + bad);
    }
}

TEST(GpsSimulator, SailsTheCourseAtTheSpeed)
{
    // 60 knots for 3600 seconds make 60 nautical miles, which is one degree of latitude: 30
    // becomes 31.
    const gps_sim::Track north{30, -120, 0, 60};
    const gps_sim::Fix later = north.at(3600, At(2026, 12, 23, 0, 0, 0));
    EXPECT_NEAR(later.latitude, 31, 1e-9);
    EXPECT_NEAR(later.longitude, -120, 1e-9);

    // 30 knots for two hours are again 60 nautical miles. On the equator that is one degree of
    // longitude as well, so -120 becomes -121.
    const gps_sim::Track west{0, -120, 270, 30};
    const gps_sim::Fix then = west.at(7200, At(2026, 12, 23, 0, 0, 0));
    EXPECT_NEAR(then.latitude, 0, 1e-9);
    EXPECT_NEAR(then.longitude, -121, 1e-9);
}

TEST(GpsSimulator, ReceiverProfilesShapeTheCycle)
{
    std::string error;
    // Two talkers given as GP,GN go to GGA and RMC in that order, whichever sentence is sent
    // first.
    const auto options =
        gps_sim::ParseOptions({"--nmea", "log.nmea", "--talker", "GP,GN", "--rate", "10", "--chatter", "--no-fix",
                               "--rmc-first", "--start", "2026-12-31T23:59:59", "--cycles", "3"},
                              error);
    ASSERT_TRUE(options) << error;
    const gps_sim::Receiver& r = options->receiver;
    EXPECT_EQ(r.ggaTalker, "GP");
    EXPECT_EQ(r.rmcTalker, "GN");
    EXPECT_EQ(r.rate, 10);
    EXPECT_EQ(options->start, At(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(options->cycles, 3);

    gps_sim::Fix fix;
    // At ten cycles a second a fix falls between whole seconds, so 900 milliseconds must show as
    // .90 in the sentence time.
    fix.utc = sys_time<milliseconds>(At(2026, 12, 31, 23, 59, 59)) + milliseconds(900);
    fix.latitude = -45.4576;
    fix.longitude = 167.1527;
    fix.valid = !r.noFix;
    const std::vector<std::string> cycle = gps_sim::CycleSentences(r, fix);
    // ASSERT, because the next lines index the first two sentences.
    ASSERT_GT(cycle.size(), 2u);
    // RMC comes first through --rmc-first. Without a fix its status is V and its mode N, while GGA
    // has quality 0 and leaves the heights empty; the position is still written.
    EXPECT_EQ(cycle[0], "$GNRMC,235959.90,V,4527.4560,S,16709.1620,E,0.0,0.0,311226,,,N*47");
    EXPECT_EQ(cycle[1], "$GPGGA,235959.90,4527.4560,S,16709.1620,E,0,00,99.9,,M,,M,,*7E");
    std::size_t bytes = 0;
    for (const std::string& sentence : cycle) {
        // The 2 stands for the CR LF that ends a sentence on the wire.
        bytes += sentence.size() + 2;
        EXPECT_TRUE(IsNmeaSentence(sentence)) << sentence;
    }
    EXPECT_GT(bytes, 1500u) << "a busy receiver's cycle";
    EXPECT_LT(bytes, 2100u);
    // The row starts with the number of sentences and gives whole seconds: 23:59:59 for a fix at
    // 23:59:59.9.
    EXPECT_EQ(gps_sim::ExpectedRow(cycle.size(), fix),
              std::to_string(cycle.size()) + ",31-Dec-2026,23:59:59,-45.45760,167.15270,NO FIX");
}

TEST(GpsSimulator, ParsesItsOptions)
{
    std::string error;
    const auto options = gps_sim::ParseOptions({"--file", "/tmp/CurrPos.txt", "--lat", "33.5", "--lon", "-118.25",
                                                "--course", "45", "--knots", "8.5", "--stale", "--once"},
                                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->file, "/tmp/CurrPos.txt");
    EXPECT_EQ(options->track.latitude, 33.5);
    EXPECT_EQ(options->track.longitude, -118.25);
    EXPECT_EQ(options->track.course, 45);
    EXPECT_EQ(options->track.knots, 8.5);
    EXPECT_TRUE(options->stale);
    EXPECT_TRUE(options->once);
    EXPECT_FALSE(options->broken);

    // Each entry pairs arguments with the full message. The numeric cases carry a valid --file, so
    // the missing output cannot be the reason they are refused.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{}, "--file PATH, --serial DEVICE, --udp HOST:PORT or --nmea PATH is required (see --help)"},
        {{"--udp", "127.0.0.1"}, "--udp wants HOST:PORT with a port from 1 to 65535, not 127.0.0.1"},
        {{"--udp", "127.0.0.1:0"}, "--udp wants HOST:PORT with a port from 1 to 65535, not 127.0.0.1:0"},
        {{"--udp", ":10110"}, "--udp wants HOST:PORT with a port from 1 to 65535, not :10110"},
        {{"--serial"}, "--serial needs a value"},
        {{"--file"}, "--file needs a value"},
        {{"--file", "x", "--lat", "north"}, "--lat wants a number from -90 to 90, not north"},
        {{"--file", "x", "--lon", "-181"}, "--lon wants a number from -180 to 180, not -181"},
        {{"--file", "x", "--knots", "12kn"}, "--knots wants a number from 0 to 100, not 12kn"},
        {{"--file", "x", "--fast"}, "unknown option --fast (see --help)"},
        {{"--file", "x", "--talker", "XX"},
         "--talker wants GP, GN, GL, GA, GB, BD or GQ, or two of them as GP,GN, not XX"},
        {{"--file", "x", "--rate", "20"}, "--rate wants a whole number of cycles a second from 1 to 10, not 20"},
        {{"--file", "x", "--start", "2026-12-31 23:59:50"},
         "--start wants a UTC time as YYYY-MM-DDTHH:MM:SS, not 2026-12-31 23:59:50"},
        {{"--file", "x", "--cycles", "0"}, "--cycles wants a whole number above 0, not 0"},
        {{"--file", "x", "--expected", "y"}, "--expected needs --nmea"},
    };
    for (const auto& [args, message] : bad) {
        EXPECT_FALSE(gps_sim::ParseOptions(args, error));
        EXPECT_EQ(error, message);
    }
    // --help is accepted without an output, though other calls without one are refused.
    EXPECT_TRUE(gps_sim::ParseOptions({"--help"}, error)->help);

    // Several outputs may be given together, and a file is then not needed.
    const auto outputs = gps_sim::ParseOptions({"--serial", "/dev/pts/7", "--udp", "192.168.1.255:10110"}, error);
    ASSERT_TRUE(outputs) << error;
    EXPECT_EQ(outputs->file, "");
    EXPECT_EQ(outputs->serial, "/dev/pts/7");
    EXPECT_EQ(outputs->udpHost, "192.168.1.255");
    EXPECT_EQ(outputs->udpPort, 10110);
}

// Runs the simulator program; its exit status.
int RunSimulator(const std::string& arguments)
{
    // The arguments pass through the shell, so callers must quote paths and may add a redirection.
    // The wait status is not the exit code itself and has to be unpacked; a program ended by a
    // signal gives -1.
    const int status = std::system((std::string(MORVANE_GPS_SIM) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The logger's clock on PST while the simulator takes UTC from the system.
void SetPacificNow(testing::FakeClock& clock)
{
    // PST is a fixed eight hours behind UTC, with no daylight saving. The shift comes before the
    // split into day and time, so that the date changes at Pacific midnight.
    const auto pst = floor<seconds>(system_clock::now()) - hours(8);
    const auto day = floor<days>(pst);
    const year_month_day ymd{day};
    const hh_mm_ss hms{pst - day};
    clock.set({static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
               static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())});
}

TEST(GpsSimulator, OneFixReadsBackThroughThePositionFileReader)
{
    NavApp t;
    SetPacificNow(t.clock);
    const std::string file = t.drives.native(t.path()).string();
    // The degrees are chosen to give round minutes: 0.86872333 of a degree is 52.1234 minutes and
    // 0.24279667 is 14.5678. ASSERT stops here if no file was written to read.
    ASSERT_EQ(RunSimulator("--once --file '" + file + "' --lat 32.86872333 --lon -117.24279667"), 0);
    t.read();
    EXPECT_EQ(t.panel(3), "GPS Status: Good");
    EXPECT_EQ(t.panel(2), "GPS Status: GOOD");
    EXPECT_EQ(t.parts.latDegrees, "32");
    EXPECT_EQ(t.parts.latMinutes, "52.1234");
    EXPECT_EQ(t.parts.lonDegrees, "117");
    EXPECT_EQ(t.parts.lonMinutes, "14.5678");
    // The date depends on the day of the run, so just its length is checked: eleven characters, as
    // in 23-Dec-2026.
    EXPECT_EQ(t.nav.UtcDate.size(), 11u);
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(GpsSimulator, StaleAndBrokenFeedsAreCaughtByTheReader)
{
    NavApp stale;
    SetPacificNow(stale.clock);
    ASSERT_EQ(RunSimulator("--once --stale --file '" + stale.drives.native(stale.path()).string() + "'"), 0);
    // The answer must be lined up before read, which shows the dialog while it runs.
    stale.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    stale.read();
    EXPECT_EQ(stale.panel(2), "GPS Status: BAD");

    NavApp broken;
    ASSERT_EQ(RunSimulator("--once --broken --file '" + broken.drives.native(broken.path()).string() + "'"), 0);
    broken.read();
    EXPECT_EQ(broken.panel(3), "GPS Status: BAD!");
}

TEST(GpsSimulator, BadOptionsEndWithStatusTwo)
{
    // Status 2 stands for options that were refused, 1 for an output that could not be written,
    // and 0 for success, which includes --help.
    EXPECT_EQ(RunSimulator("--lat 95 --file x"), 2);
    EXPECT_EQ(RunSimulator("--once"), 2);
    EXPECT_EQ(RunSimulator("--help >/dev/null"), 0);
    EXPECT_EQ(RunSimulator("--once --file /nonexistent-folder/CurrPos.txt"), 1);
}

} // namespace
} // namespace morvane
